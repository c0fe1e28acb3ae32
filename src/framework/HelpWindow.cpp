#include "framework/HelpWindow.h"

#include "framework/ScreenFit.h"
#include "framework/ToolWindow.h"
#include "framework/WindowRegistry.h"

#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSvgWidget>

namespace {

constexpr int kButtonHeight = 375;

QRect twipsRect(int left, int top, int width, int height) {
    return QRect(pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width),
                 pixelsFromTwips(height));
}

// The picture at its own size; what lies beyond the client area is cut off by the window.
// A page that has not been typeset yet leaves an empty area of the same size.
void addPicture(QWidget* window, const QString& objectName, const HelpPicture& p,
                const QString& resource) {
    auto* picture = new QSvgWidget(window);
    picture->setObjectName(objectName);
    picture->setFocusPolicy(Qt::NoFocus);
    if (QFile::exists(resource)) picture->load(resource);
    picture->setGeometry(twipsRect(p.left, p.top, p.width, p.height));
}

} // namespace

HelpWindow::HelpWindow(const HelpPage& page) : QWidget(nullptr, Qt::Window) {
    const QString name = QString::fromLatin1(page.name);
    setObjectName(name);
    setWindowIcon(programIcon());
    setWindowTitle(QString::fromLatin1(page.caption));

    QPushButton* next = nullptr;
    if (page.button.caption && page.button.next) {
        // Created first so that it is first (and only) in the tab order.
        next = new QPushButton(QString::fromLatin1(page.button.caption), this);
        next->setObjectName(QStringLiteral("Command1"));
        next->setGeometry(
            twipsRect(page.button.left, page.button.top, page.button.width, kButtonHeight));
        const HelpPage* nextPage = page.button.next;
        connect(next, &QPushButton::clicked, this, [nextPage] { showHelp(*nextPage); });
    }

    addPicture(this, QStringLiteral("Image1"), page.image1,
               QStringLiteral(":/help/%1.svg").arg(name));
    if (page.image2.present())
        addPicture(this, QStringLiteral("Image2"), page.image2,
                   QStringLiteral(":/help/%1_2.svg").arg(name));
    // On some first pages the picture reaches below the top of the button: the button stays
    // in front, as a button always does over a picture.
    if (next) next->raise();

    const QSize client(pixelsFromTwips(page.clientWidth), pixelsFromTwips(page.clientHeight));
    if (page.border == HelpPage::Border::Sizable) {
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        resize(client);
    } else {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        setFixedSize(client);
    }
    if (page.border == HelpPage::Border::FixedCentred) {
        ::centerOnScreen(this, true);
    }
}

void showHelp(const HelpPage& page) {
    const QString name = QString::fromLatin1(page.name);
    WindowRegistry::show(WindowRegistry::get(name, [p = &page] { return new HelpWindow(*p); }));
}
