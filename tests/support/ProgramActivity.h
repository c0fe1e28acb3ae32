#pragma once
// What the program does while it is left alone, for the checks that a program left alone idles:
// its timers, its queued calls and its paints, counted by an application-wide event filter. A
// share of the processor over a short stretch judges the machine as much as the program (with
// other work holding the load at three times the cores, a program at rest once took 163 ms of
// the processor in half a second); what the program does is the same however busy the machine,
// and a paint loop or a timer that runs without end shows in it at once.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <dlfcn.h>

#include <algorithm>
#include <string>

class ProgramActivity : public QObject {
  public:
    // Counts from now on.
    ProgramActivity() {
        QCoreApplication::instance()->installEventFilter(this);
        restart();
    }
    ~ProgramActivity() override { QCoreApplication::instance()->removeEventFilter(this); }
    ProgramActivity(const ProgramActivity&) = delete;
    ProgramActivity& operator=(const ProgramActivity&) = delete;

    // An object of the test's own (a timer that watches the program): its events are not the
    // program's.
    static void notTheProgram(QObject* object) { object->setProperty(kTestsOwn, true); }

    // Counts afresh from now on.
    void restart() {
        timers_ = queuedCalls_ = updateRequests_ = 0;
        paintsOf_.clear();
        byName_.clear();
        clock_.start();
    }

    // The time counted so far, in milliseconds.
    qint64 elapsedMs() const { return clock_.elapsed(); }

    // Whether the program did no more than a program at rest does. Left alone, it blinks the
    // cursor of the focused box of its active window: every half second a timer event, a request
    // to update the window and a paint of the box and of each widget behind it. Counted over two
    // seconds: four or five of each, on an idle machine and with 24 busy loops on eight cores
    // alike (a loaded machine only delays a blink); none under headless weston, which has no
    // keyboard. A scrolled window under mutter also takes a queued call on its scroll area with
    // each repaint: six in two seconds, beside the blink's four timer events. Allowed: twice that
    // rate, one timer event, one queued call, one update request and one paint of any one widget
    // a quarter second, and one more, each counted apart: 9 in two seconds. A timer of
    // 100 ms that runs without end made 19 or 20 timer events there, idle or loaded; a repeating
    // timer of no delay that asks the windows to update made 44 to 118 update requests and
    // paints loaded, 178 to 557 idle; a timer of no delay, or a call that queues itself again, a
    // hundred thousand.
    bool idles() const {
        const int most = 1 + int(clock_.elapsed() / kQuarterMs);
        return timers_ <= most && queuedCalls_ <= most && updateRequests_ <= most &&
               mostPaintsOfOneWidget() <= most;
    }

    // "4 timer events, 0 queued calls, 4 update requests, at most 4 paints of one widget in
    // 2036 ms: QLineEdit Text4 paint 4, ...", each receiver by its class and name.
    std::string describe() const {
        QString text =
            QStringLiteral(
                "%1 timer events, %2 queued calls, %3 update requests, at most %4 paints of one "
                "widget in %5 ms")
                .arg(timers_)
                .arg(queuedCalls_)
                .arg(updateRequests_)
                .arg(mostPaintsOfOneWidget())
                .arg(clock_.elapsed());
        QStringList each;
        for (auto it = byName_.cbegin(); it != byName_.cend(); ++it)
            each << it.key() + QLatin1Char(' ') + QString::number(it.value());
        if (!each.isEmpty()) text += QStringLiteral(": ") + each.join(QStringLiteral(", "));
        return text.toStdString();
    }

    bool eventFilter(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Timer && type != QEvent::MetaCall && type != QEvent::UpdateRequest &&
            type != QEvent::Paint)
            return false;
        if (!ofTheProgram(receiver)) return false;
        const char* kind = "paint";
        switch (type) {
        case QEvent::Timer:
            ++timers_;
            kind = "timer";
            break;
        case QEvent::MetaCall:
            ++queuedCalls_;
            kind = "queued call";
            break;
        case QEvent::UpdateRequest:
            ++updateRequests_;
            kind = "update request";
            break;
        default:
            ++paintsOf_[receiver];
            break;
        }
        ++byName_[whoIs(receiver) + QLatin1Char(' ') + QLatin1String(kind)];
        return false;
    }

  private:
    static constexpr const char* kTestsOwn = "tamsuTestsOwn";
    static constexpr qint64 kQuarterMs = 250;

    // The program's own objects: its widgets and windows, the application and what any of these
    // owns; every timer, whoever owns it or none (a `QTimer`, Qt's one-shot timers); and every
    // object of a class of the program's own, owned or not. Not the test's own (its watchdog's
    // heartbeat, a timer that watches the program: each marked), nor an object of one of Qt's
    // own classes that nothing of the program owns, which does Qt's work for the program, so that
    // its work follows the program's own paints and timers and shows there: under Wayland the
    // window's check for the compositor's frame callback and the display's queued flushes, after
    // each paint (kwin and mutter, whose keyboard makes a cursor blink); offscreen and under X11
    // none comes while the program is left alone.
    static bool ofTheProgram(const QObject* receiver) {
        if (receiver->property(kTestsOwn).toBool()) return false;
        if (receiver->inherits("QTimer") || receiver->inherits("QSingleShotTimer")) return true;
        for (const QObject* o = receiver; o; o = o->parent())
            if (o->isWidgetType() || o->isWindowType() || o == QCoreApplication::instance())
                return true;
        return ofTheProgramsClass(receiver);
    }

    // Whether the object's class is the program's (or the test's), not one of Qt's: its virtual
    // table, which every QObject has and the class's own module holds, lies in the program's own
    // binary, where the program's classes are linked, not in one of Qt's libraries or plugins.
    // Its meta object would not tell: a class of the program's without Q_OBJECT has QObject's.
    static bool ofTheProgramsClass(const QObject* object) {
        Dl_info mine{}, its{};
        const void* table = *reinterpret_cast<const void* const*>(object);
        return dladdr(reinterpret_cast<const void*>(&ofTheProgramsClass), &mine) &&
               dladdr(table, &its) && mine.dli_fbase == its.dli_fbase;
    }

    int mostPaintsOfOneWidget() const {
        int most = 0;
        for (const int paints : paintsOf_)
            most = std::max(most, paints);
        return most;
    }

    // The receiver by its class and name, or the name of the named object nearest it.
    static QString whoIs(const QObject* receiver) {
        const QString who = QLatin1String(receiver->metaObject()->className());
        if (!receiver->objectName().isEmpty())
            return who + QLatin1Char(' ') + receiver->objectName();
        for (const QObject* up = receiver->parent(); up; up = up->parent())
            if (!up->objectName().isEmpty()) return who + QStringLiteral(" in ") + up->objectName();
        return who;
    }

    int timers_ = 0;
    int queuedCalls_ = 0;
    int updateRequests_ = 0;
    QHash<const QObject*, int> paintsOf_;
    QMap<QString, int> byName_;
    QElapsedTimer clock_;
};
