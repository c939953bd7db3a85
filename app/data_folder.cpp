// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/data_folder.hpp"

#include <QDir>
#include <QStandardPaths>

namespace kite {

// Appends kite3 to the generic data location Qt reports as writable; nothing is created here.
QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/kite3");
}

EnterResult enterFolder(const QString& folder)
{
    // mkpath also succeeds when the folder already exists, so only a real failure to create it is
    // reported.
    if (!QDir().mkpath(folder))
        return {false, QStringLiteral("cannot create %1").arg(folder)};
    if (!QDir::setCurrent(folder))
        return {false, QStringLiteral("cannot enter %1").arg(folder)};
    return {true, QString()};
}

}  // namespace kite
