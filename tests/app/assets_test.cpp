// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/assets.hpp"

#include "platform/version.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kite {
namespace {

// Each test gets a fresh scratch folder with KITE_ASSETS cleared. That way only the folders the
// test itself makes decide what assetRootFrom answers.
class AssetRoot : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        // The variable is saved only when it was set, and TearDown restores it only from a saved
        // value.
        if (qEnvironmentVariableIsSet("KITE_ASSETS"))
            saved = qgetenv("KITE_ASSETS");
        qunsetenv("KITE_ASSETS");
    }
    void TearDown() override
    {
        if (!saved.isNull())
            qputenv("KITE_ASSETS", saved);
    }
    // A relative path is taken below the scratch folder and an absolute one is used as it is.
    // cleanPath folds doubled slashes and '..' so the result can be compared with assetRootFrom's
    // answers. Every missing folder on the way is created; a failure is reported, but the path is
    // still returned.
    QString make(const QString& relative)
    {
        const QString path =
            QDir::cleanPath(QDir::isAbsolutePath(relative) ? relative : scratch.filePath(relative));
        EXPECT_TRUE(QDir().mkpath(path)) << path.toStdString();
        return path;
    }
    // An installed game below prefix: its program folder.
    QString install(const QString& prefix)
    {
        // The data folder is placed where dataFolderFromBinary points, relative to bin. For
        // example, install("usr") makes scratch/usr/bin and the data folder reached from it by
        // that relative path.
        const QString programFolder = make(prefix + QStringLiteral("/bin"));
        make(
            programFolder + QLatin1Char('/') +
            QString::fromUtf8(dataFolderFromBinary.data(), qsizetype(dataFolderFromBinary.size())));
        return programFolder;
    }
    // A build folder linked to a source tree's assets.
    QString buildTree()
    {
        const QString assets = make(QStringLiteral("source/assets"));
        const QString build = make(QStringLiteral("build"));
        // The symbolic link named kite3-assets inside the build folder is what a program in the
        // build tree has to find above its own folder.
        EXPECT_TRUE(QFile::link(assets, build + QStringLiteral("/kite3-assets")));
        return build;
    }

    QTemporaryDir scratch;
    QByteArray saved;
};

TEST_F(AssetRoot, AnInstalledGameFindsItsDataFromItsOwnFolder)
{
    const QString programFolder = install(QStringLiteral("usr"));
    // The two sides are compared as canonical paths, since the answer may be spelt with '..' or
    // through the relative data path.
    EXPECT_EQ(
        QDir(assetRootFrom(programFolder)).canonicalPath(),
        QDir(programFolder + QLatin1Char('/') + QString::fromUtf8(dataFolderFromBinary.data()))
            .canonicalPath());
    // Moved elsewhere as a whole, it still does.
    ASSERT_TRUE(QDir().rename(scratch.filePath(QStringLiteral("usr")),
                              scratch.filePath(QStringLiteral("opt"))));
    // After the rename, only the start of the answer is checked: it must lie under the new opt
    // folder, whatever form the rest takes.
    const QString moved = scratch.filePath(QStringLiteral("opt/bin"));
    EXPECT_TRUE(assetRootFrom(moved).startsWith(scratch.filePath(QStringLiteral("opt/"))))
        << assetRootFrom(moved).toStdString();
}

TEST_F(AssetRoot, AProgramOfTheBuildTreeFindsTheLinkAboveItsFolder)
{
    const QString build = buildTree();
    // The build folder itself, a folder one level below it and one three levels below all lead to
    // the same link. So the search goes up through the parent folders.
    for (const QString& programFolder : {build, make(QStringLiteral("build/app")),
                                         make(QStringLiteral("build/tests/desktop/media"))}) {
        SCOPED_TRACE(programFolder.toStdString());
        EXPECT_EQ(assetRootFrom(programFolder), build + QStringLiteral("/kite3-assets"));
    }
}

TEST_F(AssetRoot, AnInstallInsideABuildFolderUsesItsOwnData)
{
    const QString build = buildTree();
    const QString programFolder = install(QStringLiteral("build/stage/usr"));
    // The installed data folder below the stage is chosen even though build/kite3-assets lies
    // further up from the program folder.
    EXPECT_TRUE(assetRootFrom(programFolder).startsWith(build + QStringLiteral("/stage/usr/")))
        << assetRootFrom(programFolder).toStdString();
}

TEST_F(AssetRoot, NothingFoundGivesAnEmptyRootAndNoFiles)
{
    // Nothing was made near elsewhere/bin: no data folder and no kite3-assets link.
    const QString programFolder = make(QStringLiteral("elsewhere/bin"));
    EXPECT_EQ(assetRootFrom(programFolder), QString());
}

// KITE_ASSETS names an existing folder. It is returned exactly as given for both an installed
// layout and a build tree, ahead of anything found on disk.
TEST_F(AssetRoot, TheEnvironmentVariableComesFirst)
{
    const QString chosen = make(QStringLiteral("mine"));
    qputenv("KITE_ASSETS", chosen.toUtf8());
    EXPECT_EQ(assetRootFrom(install(QStringLiteral("usr"))), chosen);
    EXPECT_EQ(assetRootFrom(buildTree()), chosen);
}

}  // namespace
}  // namespace kite
