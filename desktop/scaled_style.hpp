// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's style with every size it measures multiplied by the
// view's scale, so radio buttons' circles, scroll bars and frames grow with
// the text instead of staying at their 100% size.

#include <QProxyStyle>

namespace kite {

class ScaledStyle : public QProxyStyle {
public:
    ScaledStyle() = default;

    void setFactor(double factor) { factor_ = factor; }
    double factor() const { return factor_; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    double factor_ = 1.0;
};

}  // namespace kite
