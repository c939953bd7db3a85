// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/assets.hpp"

#include "desktop/logging.hpp"
#include "platform/version.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace kite {

namespace {

// The build folder's link to the source tree's assets; programs of the build
// tree sit in folders below it.
constexpr const char* buildTreeLink = "kite3-assets";

// The game goes on without its pictures and sounds; the player hears of it
// once, not at every file looked up.
QString toldIfUnreadable(const QString& folder)
{
    static QSet<QString> told;
    const QFileInfo info(folder);
    if (!(info.isDir() && info.isReadable() && info.isExecutable()) && !told.contains(folder)) {
        told.insert(folder);
        qCWarning(lcAssets,
                  "the assets folder %s cannot be read; pictures and sounds will be missing",
                  qPrintable(folder.isEmpty() ? QStringLiteral("(none found)") : folder));
    }
    return folder;
}

}  // namespace

QString assetRootFrom(const QString& programFolder)
{
    QString fromEnvironment = qEnvironmentVariable("KITE_ASSETS");
    if (!fromEnvironment.isEmpty())
        return toldIfUnreadable(fromEnvironment);
    const QDir installed(
        programFolder + QLatin1Char('/') +
        QString::fromUtf8(dataFolderFromBinary.data(), qsizetype(dataFolderFromBinary.size())));
    if (installed.exists())
        return installed.absolutePath();
    for (QDir folder(programFolder);;) {
        if (QFileInfo(folder.filePath(buildTreeLink)).isDir())
            return QDir(folder.filePath(buildTreeLink)).absolutePath();
        if (!folder.cdUp())
            return toldIfUnreadable(QString());
    }
}

QString assetRoot()
{
    return assetRootFrom(QCoreApplication::applicationDirPath());
}

QString assetFile(const QString& relative)
{
    const QString root = assetRoot();
    if (root.isEmpty())
        return QString();
    const QString path = root + QLatin1Char('/') + relative;
    return QFileInfo::exists(path) ? path : QString();
}

}  // namespace kite
