// Endurance: every detail window and the author window shown modally and
// closed many times over, in a shuffled order, as a long session of use
// does. No window may be created or destroyed along the way, and the memory
// of the process must stay where it was after the first round.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/registry.h"
#include "app/startup.h"
#include "tests/unit/support.h"

namespace {

// The resident set of this process, in KiB.
long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    return -1;
}

std::vector<TForm*> AllForms() {
    std::vector<TForm*> forms;
    for (TComponent* c : Application->Components())
        if (auto* form = dynamic_cast<TForm*>(c)) forms.push_back(form);
    return forms;
}

std::set<QWidget*> TopLevels() {
    const QWidgetList list = QApplication::topLevelWidgets();
    return {list.begin(), list.end()};
}

// Lets deferred deletions and queued events run, so that what is measured
// after a round is what the round left behind.
void Settle() {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    testing_support::ProcessEvents();
}

}  // namespace

TEST(Endurance, EveryWindowShownModallyAndClosedFiveHundredTimes) {
    constexpr int rounds = 500;
    if (!wendorix) CreateWindows();
    wendorix->Show();
    Settle();

    const std::vector<TForm*> forms = AllForms();
    std::vector<TForm*> order;
    for (TForm* form : forms)
        if (form != wendorix) order.push_back(form);
    ASSERT_EQ(order.size(), testing_support::Windows().size() - 1);  // every detail window and the author window
    const std::set<TForm*> formsAtStart(forms.begin(), forms.end());
    // Each window is made at its first show, then kept: the first round makes
    // them, and no later round makes or loses any.
    std::set<QWidget*> topLevelsAfterFirst;

    std::mt19937 random(1928);
    long residentAfterFirst = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < rounds; ++round) {
        std::shuffle(order.begin(), order.end(), random);
        for (TForm* form : order) {
            QTimer::singleShot(0, form->Window(), [form] { form->Window()->close(); });
            const int result = form->ShowModal();
            ASSERT_EQ(result, mrCancel) << form->Name() << " in round " << round;
            ASSERT_FALSE(form->Visible()) << form->Name() << " stayed up in round " << round;
        }
        if (round == 0) {
            Settle();
            residentAfterFirst = ResidentKiB();
            topLevelsAfterFirst = TopLevels();
        }
    }
    Settle();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long residentAtEnd = ResidentKiB();
    std::fprintf(stderr,
                 "endurance: %d modal shows in %.1f s; resident %ld KiB after the first round, %ld KiB at the end\n",
                 rounds * static_cast<int>(order.size()), seconds, residentAfterFirst, residentAtEnd);

    const std::vector<TForm*> formsAtEnd = AllForms();
    EXPECT_EQ(formsAtEnd.size(), forms.size());
    EXPECT_EQ(std::set<TForm*>(formsAtEnd.begin(), formsAtEnd.end()), formsAtStart);
    EXPECT_EQ(TopLevels(), topLevelsAfterFirst);
    EXPECT_TRUE(wendorix->Visible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENDURANCE_UNDER_ASAN 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define ENDURANCE_UNDER_ASAN 1
#endif
#if defined(ENDURANCE_UNDER_ASAN)
    // AddressSanitizer holds freed memory back in quarantine, so the resident
    // set grows regardless; LeakSanitizer checks what is lost instead.
#else
    ASSERT_GT(residentAfterFirst, 0);
    EXPECT_LE(residentAtEnd - residentAfterFirst, 2048) << "KiB gained after the first round";
#endif
}
