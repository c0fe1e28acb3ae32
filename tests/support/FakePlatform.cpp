/*
 * Records each platform call in public fields for window tests instead of acting on it: file
 * dialogs take their answers from queues, and a program starts only when its path is in
 * existingPrograms.
 */
#include "support/FakePlatform.h"

#include "logic/constants.h"

#include <QWidget>

void FakePlatform::message(const QString& text, const QString& caption) {
    // A null caption falls back to the app title, while an empty but non-null one is kept as
    // given.
    messages.append({text, caption.isNull() ? QString(tamsu::kAppTitle) : caption});
    if (onMessage) onMessage(text);
}

void FakePlatform::warning(const QString& text, const QString& caption) {
    messages.append({text, caption.isNull() ? QString(tamsu::kAppTitle) : caption, true});
    if (onMessage) onMessage(text);
}

QString FakePlatform::openFileName(QWidget*) {
    ++openDialogs;
    // Each queued answer is used once, in order; an empty queue gives a null string, as a cancel
    // does.
    return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
}

QString FakePlatform::saveFileName(QWidget*) {
    ++saveDialogs;
    return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
}

void FakePlatform::fileUsed(const QString& path) {
    usedFiles.append(path);
}

void FakePlatform::printWindow(QWidget* window) {
    if (window) {
        window->grab(); // the image must render, shown or not
        printed.append(window->objectName());
    }
}

bool FakePlatform::startProgram(const QString& path) {
    triedPrograms.append(path);
    // Every attempt lands in triedPrograms, but only known paths reach startedPrograms.
    if (!existingPrograms.contains(path)) return false;
    startedPrograms.append(path);
    return true;
}

bool FakePlatform::startDesktopCalculator() {
    if (!desktopCalculator) return false;
    ++desktopCalculatorsStarted;
    return true;
}

void FakePlatform::endProgram() {
    ++endCount;
}

QStringList FakePlatform::messageTexts() const {
    QStringList out;
    for (const auto& m : messages)
        out.append(m.text);
    return out;
}

void FakePlatform::reset() {
    *this = FakePlatform();
}

FakePlatform& fakePlatform() {
    static FakePlatform platform;
    return platform;
}
