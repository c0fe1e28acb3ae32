#pragma once
// The Designer forms below the source tree, for the tests that check a table of windows
// against every layout that holds a kind of control.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

namespace layouts {

// Checks that every form below `sourceDir` whose text matches `pattern` is named (by its base
// name) in `listed`; `what` says what the form holds, for the failure message.
inline void expectListed(const QString& sourceDir, const QRegularExpression& pattern,
                         const QSet<QString>& listed, const char* what) {
    int forms = 0;
    QDirIterator it(sourceDir, {QStringLiteral("*.ui")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        ++forms;
        if (QString::fromUtf8(file.readAll()).contains(pattern)) {
            EXPECT_TRUE(listed.contains(it.fileInfo().completeBaseName()))
                << path.toStdString() << " has " << what << " but is not in the table";
        }
    }
    EXPECT_GT(forms, 0) << "no layouts under " << sourceDir.toStdString();
}

} // namespace layouts
