#pragma once
// The one registry of window instances. Every window class has at most one instance:
// get<T>() creates it hidden on first use (a window is loaded when any of its controls is
// touched), show<T>() also shows, raises and activates it. A window closed by its close
// box is destroyed and forgotten, so the next use creates it afresh.

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class WindowRegistry {
  public:
    // The instance registered under `name`, created by `make` when absent.
    static QWidget* get(const QString& name, const std::function<QWidget*()>& make);
    // The instance registered under `name`, or nullptr when it is absent.
    static QWidget* find(const QString& name);
    // Shows a window modeless and without owner, restores it when minimised, brings it to
    // the front. Content stays as it was.
    static void show(QWidget* window);

    template <class T> static T* get() {
        return static_cast<T*>(
            get(QString::fromLatin1(T::staticMetaObject.className()), [] { return new T(); }));
    }
    template <class T> static T* show() {
        T* w = get<T>();
        show(w);
        return w;
    }
    template <class T> static T* find() {
        return static_cast<T*>(find(QString::fromLatin1(T::staticMetaObject.className())));
    }

    // Ends the program at once ("Close ALL"): nothing asked, nothing saved.
    static void endProgram();
    // Destroys every registered window at once (tests start each case from nothing).
    static void destroyAll();
};
