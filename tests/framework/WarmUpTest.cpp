/*
 * Checks the warm-up against the layouts. Every font face that a .ui file under the source tree
 * gives a control must be among layoutFonts(); the splash and the launcher are the only files left
 * out. warmUpDrawing must leave the application's windows and font as it found them. facesOf walks
 * a layout's XML with a stack that holds one face and family per open widget, so each font element
 * is read against what its parent widgets already set.
 */
#include "framework/WarmUp.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// A face as a layout sets it: points and weight (the family is checked on its own).
using Face = std::pair<double, bool>;

// One font element of a layout: the face it ends up with, its family, and the file and widget name
// used in failure messages.
struct Use {
    Face face;
    QString family;
    std::string where;
};

// Every face a layout gives a control, as the control ends up with it: what the layout does
// not say (the size of a bold caption, say) comes from the control's parents.
std::vector<Use> facesOf(const QString& path) {
    std::vector<Use> uses;
    QFile file(path);
    // A layout that cannot be opened yields no faces.
    if (!file.open(QIODevice::ReadOnly)) return uses;
    QXmlStreamReader xml(&file);
    struct Level {
        Face face;
        QString family;
    };
    // The bottom entry is the face that no layout sets: 8 points, not bold, Sans Serif. It is
    // never popped, because each widget end pops only the entry its start pushed.
    std::vector<Level> widgets{{{8.0, false}, QStringLiteral("Sans Serif")}};
    QString widgetName;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("widget")) {
            // A child widget starts from its parent's face, so a child font that sets only bold
            // under a 10-point parent is recorded as (10, true).
            widgets.push_back(widgets.back());
            widgetName = xml.attributes().value(QLatin1String("name")).toString();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("widget")) {
            widgets.pop_back();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("font") &&
                   widgets.size() > 1) {
            Level& level = widgets.back();
            while (!(xml.isEndElement() && xml.name() == QLatin1String("font")) && !xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement()) continue;
                const QString tag = xml.name().toString();
                // readElementText consumes the child up to its end tag, so the next read moves on
                // to the following sibling or to the closing font tag.
                const QString value = xml.readElementText();
                if (tag == QLatin1String("pointsize")) level.face.first = value.toDouble();
                if (tag == QLatin1String("bold"))
                    level.face.second = value == QLatin1String("true");
                if (tag == QLatin1String("family")) level.family = value;
            }
            uses.push_back(
                {level.face, level.family,
                 QFileInfo(path).fileName().toStdString() + " " + widgetName.toStdString()});
        }
    }
    return uses;
}

} // namespace

TEST(WarmUp, KnowsEveryFaceTheToolWindowsSet) {
    std::set<Face> known;
    for (const QFont& font : layoutFonts()) {
        EXPECT_EQ(font.family(), QStringLiteral("Sans Serif"));
        known.insert({font.pointSizeF(), font.bold()});
    }
    int layouts = 0;
    QDirIterator it(QStringLiteral(TAMSU_SOURCE_DIR), {QStringLiteral("*.ui")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The splash and the launcher are drawn before any tool window, in faces of their own.
        const QString name = QFileInfo(path).fileName();
        if (name == QLatin1String("frmSplash.ui") || name == QLatin1String("frmTAMSU.ui")) continue;
        ++layouts;
        for (const Use& use : facesOf(path)) {
            EXPECT_EQ(use.family, QStringLiteral("Sans Serif")) << use.where;
            EXPECT_TRUE(known.count(use.face)) << use.where << ": " << use.face.first << " points"
                                               << (use.face.second ? " bold" : "")
                                               << " is drawn by a tool window and not warmed up";
        }
    }
    // Guards against a wrong TAMSU_SOURCE_DIR, which would find no layouts and let the checks
    // above pass with nothing checked.
    EXPECT_GT(layouts, 20) << "no layouts under " << TAMSU_SOURCE_DIR;
}

TEST(WarmUp, LeavesNoWindowBehindAndChangesNoFont) {
    const QFont font = QApplication::font();
    const qsizetype windows = QApplication::topLevelWidgets().size();
    warmUpDrawing();
    // A second call shows that repeated warm-ups also leave no window behind and no font changed.
    warmUpDrawing();
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
    EXPECT_EQ(QApplication::font(), font);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible());
}
