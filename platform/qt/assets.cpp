/*
 * Finds the folder of pictures, sounds and icons. The KITE_ASSETS variable wins, returned as
 * given. Otherwise the first existing folder among the installed share folder, an assets folder
 * beside the executable and the source tree's folder is returned as an absolute path. A chosen
 * folder that cannot be listed is reported on standard error once per folder for the process, and
 * paths into it are still returned.
 */
#include "platform/qt/assets.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <cstdio>

namespace kite {

namespace {

// The game goes on without its pictures and sounds; the player hears of it
// once, not at every file looked up.
QString toldIfUnreadable(const QString& folder)
{
    // A static set, so each unreadable folder is reported only once for the life of the process.
    static QSet<QString> told;
    const QFileInfo info(folder);
    if (!(info.isDir() && info.isReadable() && info.isExecutable()) && !told.contains(folder)) {
        told.insert(folder);
        std::fprintf(stderr, "kite3: the assets folder %s cannot be read; pictures and sounds will be missing\n",
                     qPrintable(folder));
    }
    return folder;
}

}  // namespace

QString assetRoot()
{
    const QString fromEnvironment = qEnvironmentVariable("KITE_ASSETS");
    if (!fromEnvironment.isEmpty())
        return toldIfUnreadable(fromEnvironment);
    const QString appDir = QCoreApplication::applicationDirPath();
    for (const QString& candidate :
         {appDir + "/../share/kite/assets", appDir + "/assets", QString(KITE_SOURCE_ASSETS)}) {
        if (QFileInfo(candidate).isDir())
            return QDir(candidate).absolutePath();
    }
    // Reached when none of the candidates is a folder; the source folder is still returned, with a
    // warning.
    return toldIfUnreadable(QString(KITE_SOURCE_ASSETS));
}

QString assetFile(const QString& relative)
{
    const QString path = assetRoot() + "/" + relative;
    // An empty string signals a missing file; assetRoot is asked again on every call.
    return QFileInfo::exists(path) ? path : QString();
}

}  // namespace kite
