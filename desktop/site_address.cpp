// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/site_address.hpp"

#include "desktop/site_address_built_in.hpp"

#include <QSettings>
#include <QUrl>

namespace kite {

namespace {

// Trims and parses strictly; an invalid address, a missing host or any scheme other than http or
// https gives empty. Only the fragment is dropped.
QString checked(const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() ||
        (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return {};
    return url.toString(QUrl::RemoveFragment);
}

}  // namespace

QString builtInSiteAddress()
{
    return checked(QString::fromUtf8(siteAddressBuiltIn));
}

// The built-in address is the fallback only for a blank setting: a non-blank setting that fails
// the check yields empty, not the built-in address.
QString siteAddress(const QString& settingsFile)
{
    const QSettings file(settingsFile, QSettings::IniFormat);
    const QString set = file.value(QStringLiteral("site/address")).toString();
    if (!set.trimmed().isEmpty())
        return checked(set);
    return builtInSiteAddress();
}

}  // namespace kite
