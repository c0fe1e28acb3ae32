#pragma once
// The help window family: one or two typeset pages of help, sometimes with a "Continue"
// button to the next page. One class; each page is a description that its owner hands in.

#include <QString>
#include <QWidget>

// Places and sizes in twips, as the layouts give them.
struct HelpPicture {
    int left = 0, top = 0, width = 0, height = 0;
    bool present() const { return width > 0; }
};

struct HelpPage {
    enum class Border { Fixed, FixedCentred, Sizable };
    struct Continue {
        const char* caption = nullptr; // nullptr: no button
        int left = 0, top = 0, width = 0;
        const HelpPage* next = nullptr;
    };

    // The window's objectName; the pictures are :/help/<name>.svg and <name>_2.svg.
    const char* name;
    const char* caption;
    HelpPicture image1;
    HelpPicture image2; // absent: one picture
    int clientWidth, clientHeight;
    Border border;
    Continue button;
};

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(const HelpPage& page);
};

// Shows the window of `page`, creating it on first use; modeless, no owner, content
// unchanged when already open. The page must outlive the window.
void showHelp(const HelpPage& page);
