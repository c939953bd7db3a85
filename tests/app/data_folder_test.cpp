// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/data_folder.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace kite {
namespace {

// Sets or clears an environment variable for one test and puts it back.
class EnvironmentVariable {
public:
    // The old value is kept only when the variable was set. An unset variable is therefore unset
    // again afterwards, not set to an empty value.
    EnvironmentVariable(const char* name, std::optional<QByteArray> value) : name_(name)
    {
        if (qEnvironmentVariableIsSet(name))
            old_ = qgetenv(name);
        // A nullopt unsets the variable, while an empty QByteArray sets it to empty. The
        // DataFolder cases rely on telling these two apart.
        value ? qputenv(name, *value) : qunsetenv(name);
    }
    // The variable is put back in the destructor, so it is restored even when an assertion ends
    // the test early.
    ~EnvironmentVariable() { old_ ? qputenv(name_, *old_) : qunsetenv(name_); }
    // Copying is disabled, because two copies would each restore the variable.
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const char* name_;
    std::optional<QByteArray> old_;
};

// Puts the working directory back after a test that changes it.
class WorkingDirectory {
public:
    // enterFolder changes the process's working directory. This puts it back so that later tests
    // start where they expect.
    WorkingDirectory() : old_(QDir::currentPath()) {}
    ~WorkingDirectory() { QDir::setCurrent(old_); }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    QString old_;
};

// A non-empty XDG_DATA_HOME is used as it is. When it is unset or empty, HOME/.local/share is used
// instead, and kite3 is added in every case. The last case also checks that a non-ASCII home path
// comes back unchanged.
TEST(DataFolder, IsKite3InTheXdgDataFolder)
{
    struct Case {
        std::optional<QByteArray> xdgDataHome;
        QByteArray home;
        QString folder;
    };
    const Case cases[] = {
        {QByteArray("/example/data"), QByteArray("/example/player"),
         QStringLiteral("/example/data/kite3")},
        {std::nullopt, QByteArray("/example/player"),
         QStringLiteral("/example/player/.local/share/kite3")},
        {QByteArray(""), QByteArray("/home/玩家"), QStringLiteral("/home/玩家/.local/share/kite3")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        // Both variables are set anew for each case and restored at the end of each pass through
        // the loop.
        const EnvironmentVariable xdg("XDG_DATA_HOME", c.xdgDataHome);
        const EnvironmentVariable home("HOME", c.home);
        EXPECT_EQ(dataFolder(), c.folder);
    }
}

TEST(DataFolder, EnteringCreatesTheMissingFoldersAndMovesThere)
{
    const WorkingDirectory restore;
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    // Neither share nor share/kite3 exists yet, so two levels of folders have to be made.
    const QString folder = scratch.filePath(QStringLiteral("share/kite3"));

    const EnterResult result = enterFolder(folder);

    EXPECT_TRUE(result.entered) << result.problem.toStdString();
    EXPECT_TRUE(QDir(folder).exists());
    // currentPath gives a resolved path, so the expected folder is resolved too before they are
    // compared.
    EXPECT_EQ(QDir::currentPath(), QDir(folder).canonicalPath());
    // An existing folder is entered as it is.
    ASSERT_TRUE(QDir::setCurrent(scratch.path()));
    EXPECT_TRUE(enterFolder(folder).entered);
    EXPECT_EQ(QDir::currentPath(), QDir(folder).canonicalPath());
}

TEST(DataFolder, AFolderThatCannotBeMadeLeavesTheWorkingDirectoryAlone)
{
    const WorkingDirectory restore;
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    // A plain file named share stands where the parent folder has to go, so share/kite3 cannot be
    // made.
    QFile blocker(scratch.filePath(QStringLiteral("share")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString before = QDir::currentPath();

    const EnterResult result = enterFolder(scratch.filePath(QStringLiteral("share/kite3")));

    EXPECT_FALSE(result.entered);
    // The problem message names the folder that could not be entered.
    EXPECT_TRUE(result.problem.contains(QStringLiteral("share/kite3")))
        << result.problem.toStdString();
    EXPECT_EQ(QDir::currentPath(), before);
}

}  // namespace
}  // namespace kite
