// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/version.hpp"

#include <QCoreApplication>

#include <gtest/gtest.h>

// QCommandLineParser's help needs an application object and its name.
int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kite3"));
    QCoreApplication::setApplicationVersion(
        QString::fromUtf8(kite::version.data(), qsizetype(kite::version.size())));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
