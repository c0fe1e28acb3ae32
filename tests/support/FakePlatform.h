#pragma once
// A recording platform for window tests: messages, prints, started programs and the end of
// the program are recorded instead of shown; file dialogs answer from a queue.

#include "framework/Platform.h"

#include <QSet>
#include <QStringList>
#include <functional>

class FakePlatform : public Platform {
  public:
    struct Message {
        QString text;
        QString caption;
        bool exclamation = false; // shown with the exclamation icon
    };

    void message(const QString& text, const QString& caption = QString()) override;
    void warning(const QString& text, const QString& caption = QString()) override;
    QString openFileName(QWidget* parent) override;
    QString saveFileName(QWidget* parent) override;
    void fileUsed(const QString& path) override;
    void printWindow(QWidget* window) override;
    bool startProgram(const QString& path) override;
    bool startDesktopCalculator() override;
    void endProgram() override;

    // Texts of the messages shown, in order.
    QStringList messageTexts() const;
    void reset();

    QList<Message> messages;
    QStringList openAnswers; // next answers of the open dialog; empty queue = cancel
    QStringList saveAnswers; // next answers of the save dialog; empty queue = cancel
    int openDialogs = 0;
    int saveDialogs = 0;
    QStringList usedFiles; // names reported as read or written successfully, in order
    QStringList printed;   // objectName of each window printed, one page each
    QStringList triedPrograms;
    QStringList startedPrograms;
    QSet<QString> existingPrograms; // paths that start successfully
    bool desktopCalculator = true;  // whether a desktop calculator is on the PATH
    int desktopCalculatorsStarted = 0;
    int endCount = 0;
    // Called while a message is "shown" (for checks made while the box is up).
    std::function<void(const QString&)> onMessage;
};

// The fake installed for the whole test program.
FakePlatform& fakePlatform();
