#pragma once
// The services a window asks of the desktop: message boxes, file dialogs, printing a
// window's image, starting another program and ending the program. Windows call these and
// nothing else touches the services, so tests swap in a recording fake.

#include <QString>
#include <QStringList>

class QWidget;

class Platform {
  public:
    virtual ~Platform() = default;

    // Modal box, OK only, no icon; the caption is the application title unless given.
    virtual void message(const QString& text, const QString& caption = QString()) = 0;
    // The same box with the exclamation icon.
    virtual void warning(const QString& text, const QString& caption = QString()) {
        message(text, caption);
    }
    // The file dialog with "All Files (*.*)" and "Data Files (*.dat)", the second
    // preselected. An empty result means cancelled. Open accepts only existing files.
    virtual QString openFileName(QWidget* parent) = 0;
    virtual QString saveFileName(QWidget* parent) = 0;
    // A file named in a dialog was read or written successfully: the next dialog starts in
    // its folder. A name that failed is never reported, so a dialog never starts in a folder
    // the user could not use.
    virtual void fileUsed(const QString& path) = 0;
    // The image of the window's client area on one page of the default printer.
    virtual void printWindow(QWidget* window) = 0;
    // Starts a program detached; false when it could not be started. Never reports.
    virtual bool startProgram(const QString& path) = 0;
    // Starts the first desktop calculator found on the PATH; false when there is none.
    virtual bool startDesktopCalculator() = 0;
    // Ends the program at once: no question, nothing saved.
    virtual void endProgram() = 0;

    static Platform& get();
    // Installs the platform in use (the real one in main, a fake in tests); not owned.
    static void set(Platform* platform);
};

// The real desktop services, on Qt. Its dialogs start in the folder of the last file used
// in this run, else in the current directory, and keep nothing after the program ends.
class QtPlatform : public Platform {
  public:
    QtPlatform();
    void message(const QString& text, const QString& caption = QString()) override;
    void warning(const QString& text, const QString& caption = QString()) override;
    QString openFileName(QWidget* parent) override;
    QString saveFileName(QWidget* parent) override;
    void fileUsed(const QString& path) override;
    void printWindow(QWidget* window) override;
    bool startProgram(const QString& path) override;
    bool startDesktopCalculator() override;
    void endProgram() override;

    // The folder the next dialog starts in.
    QString startFolder() const;

  private:
    QString lastFolder_;
};

// File dialog filters, in the order the dialogs list them.
inline const QString kFilterAllFiles = QStringLiteral("All Files (*.*)");
inline const QString kFilterDataFiles = QStringLiteral("Data Files (*.dat)");
