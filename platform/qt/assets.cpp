#include "platform/qt/assets.hpp"

#include "platform/version.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kite {

namespace {

// The build folder's link to the source tree's assets; programs of the build
// tree sit in folders below it.
constexpr const char* buildTreeLink = "kite3-assets";

}  // namespace

QString assetRootFrom(const QString& programFolder)
{
    QString fromEnvironment = qEnvironmentVariable("KITE_ASSETS");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QDir installed(programFolder + QLatin1Char('/') +
                         QString::fromUtf8(dataFolderFromBinary.data(), qsizetype(dataFolderFromBinary.size())));
    if (installed.exists())
        return installed.absolutePath();
    for (QDir folder(programFolder);; ) {
        if (QFileInfo(folder.filePath(buildTreeLink)).isDir())
            return QDir(folder.filePath(buildTreeLink)).absolutePath();
        if (!folder.cdUp())
            return QString();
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
