#include "platform/qt/assets.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kite {

QString assetRoot()
{
    QString fromEnvironment = qEnvironmentVariable("KITE_ASSETS");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString appDir = QCoreApplication::applicationDirPath();
    for (const QString& candidate :
         {appDir + "/../share/kite/assets", appDir + "/assets", QString(KITE_SOURCE_ASSETS)}) {
        if (QFileInfo(candidate).isDir())
            return QDir(candidate).absolutePath();
    }
    return QString(KITE_SOURCE_ASSETS);
}

QString assetFile(const QString& relative)
{
    const QString path = assetRoot() + "/" + relative;
    return QFileInfo::exists(path) ? path : QString();
}

}  // namespace kite
