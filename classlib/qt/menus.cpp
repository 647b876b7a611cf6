#include <QSet>
#include <QString>

#include "classlib/menus.h"

// Each caption gets the first of its letters that no earlier item has taken.
std::vector<std::string> MenuCaptionsWithAccessKeys(const std::vector<std::string>& captions) {
    QSet<QChar> taken;
    std::vector<std::string> shown;
    for (const std::string& caption : captions) {
        const QString text = QString::fromStdString(caption);
        QString result;
        bool assigned = false;
        for (QChar c : text) {
            if (!assigned && c.isLetter() && !taken.contains(c.toUpper())) {
                taken.insert(c.toUpper());
                result += u'&';
                assigned = true;
            }
            result += c;
            if (c == u'&') result += u'&';
        }
        shown.push_back(result.toStdString());
    }
    return shown;
}
