#include <cstdio>
#include <cstring>

#include "app/startup.h"

namespace {

const char helpText[] =
    "Usage: wenderal [--help | --version | -display NAME]\n"
    "\n"
    "A catalogue, in Polish, of Poland's Olympic gold medallists from 1928 to 2000.\n"
    "It opens its index window on the X11 display named by DISPLAY (under Wayland,\n"
    "through XWayland); a click on a name opens that champion's window.\n"
    "Alt+A shows the window about the author; Alt+K (Koniec) ends the program.\n"
    "\n"
    "  --help          print this help and exit\n"
    "  --version       print the version and exit\n"
    "  -display NAME   open the X11 display NAME instead of $DISPLAY\n"
    "\n"
    "Exit status: 0 once the index window is closed, 1 where it cannot run\n"
    "(no display, too little memory, too few file descriptors), said in one line.\n"
    "The manual page wenderal(1) tells more.\n";

// Prints to standard output; a failed write (a closed pipe, a full disk) is
// an error, as for any command whose output is its work.
int Answer(const char* version_line, const char* more) {
    std::fputs(version_line, stdout);
    if (more) std::fputs(more, stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::perror("wenderal: standard output");
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Answered before the window system is started, so that they need no display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) return Answer("wenderal " WENDERAL_VERSION "\n", nullptr);
        if (std::strcmp(argv[i], "--help") == 0) return Answer("wenderal " WENDERAL_VERSION "\n", helpText);
    }

    return RunProgram(argc, argv);
}
