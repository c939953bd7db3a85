// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/windows/album_window.hpp"

#include "desktop/assets.hpp"
#include "desktop/picture_cache.hpp"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kite {

namespace {

// The portrait above a girl's cells, at 100%.
constexpr int portraitHeight = 56;
// The space between cells, and around the pages, at 100%.
constexpr int cellSpacing = 5;

int scaled(double pixels, double scale)
{
    return static_cast<int>(std::lround(pixels * scale));
}

// A picture's name ("Form4/Image23") to its file.
QString pictureFile(const QString& name)
{
    // An empty name stays empty, so compose sees no backdrop and leaves out that layer.
    return name.isEmpty() ? QString() : assetFile(QStringLiteral("pictures/%1.svg").arg(name));
}

// Gives a label named for the girl, with her portrait at portraitHeight, scaled, and its width
// kept in proportion. The label stays without a picture when the cache knows no size for the file
// or the size is empty, which also keeps a zero height out of the division.
QLabel* portraitLabel(const QString& picture, const QString& girl, double scale, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setAccessibleName(girl);
    const QString file = pictureFile(picture);
    PictureCache& cache = PictureCache::shared();
    const std::optional<QSize> natural = cache.naturalSize(file);
    if (!natural || natural->isEmpty())
        return label;
    const qreal ratio = label->devicePixelRatioF();
    const double height = portraitHeight * scale;
    // At a scale of 1.5 the height is 84, so a portrait naturally 120 × 160 comes out 63 × 84.
    const QSize size(scaled(natural->width() * height / natural->height(), 1), scaled(height, 1));
    // The pixmap is drawn in device pixels and marked with the ratio, so it is sharp and shown at
    // its logical size.
    if (std::optional<QPixmap> drawn = cache.picture(file, size * ratio)) {
        drawn->setDevicePixelRatio(ratio);
        label->setPixmap(*drawn);
    }
    return label;
}

// The cells handed in name their pictures; the cell view wants files.
AlbumCellView::Contents withFiles(AlbumCellView::Contents cell)
{
    cell.backdrop = pictureFile(cell.backdrop);
    cell.picture = pictureFile(cell.picture);
    return cell;
}

}  // namespace

AlbumWindow::AlbumWindow(std::function<Gallery()> gallery, double scale, QWidget* parent)
    : SayingWindow<QDialog>(parent),
      gallery_(std::move(gallery)),
      scale_(scale),
      scroll_(new QScrollArea(this)),
      summary_(new QLabel(this))
{
    QFont font = this->font();
    // Only a font sized in pixels is scaled; a font sized in points stays as it is.
    if (font.pixelSize() > 0)
        font.setPixelSize(scaled(font.pixelSize(), scale));
    setFont(font);
    // The content follows the scroll area's width. The area itself takes no focus, so Tab goes
    // straight to the cells.
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);

    auto* close = new QPushButton(this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(summary_);
    bottom->addStretch();
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll_);
    layout->addLayout(bottom);

    // The titles and the pages are rebuilt together, so the cells follow the language shown.
    texts.add([this, close] {
        setWindowTitle(shownOwn(T("desktop.album.title", "结局回顾")));
        close->setText(shownOwn(T("desktop.close", "关闭")));
        // The pages are the play layer's words: read again in the language now.
        refresh();
    });
    // Wide enough for a row of seven cells.
    const QSize content = scroll_->widget()->sizeHint();
    // Sized from the content refresh put into the scroll area. The width is the content's plus
    // room for a scroll bar and the margins. The height is the content's plus 80 at 100%, but no
    // more than 560: content 400 high at 100% gives 480.
    resize(content.width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
               layout->contentsMargins().left() + layout->contentsMargins().right(),
           std::min(scaled(560, scale), content.height() + scaled(80, scale)));
}

QWidget* AlbumWindow::pageWidget(const Page& page)
{
    auto* widget = new QWidget;
    auto* grid = new QGridLayout(widget);
    // Row 0 holds the portrait and the heading across every column (span -1). Rows 1 and 2 hold a
    // row name in column 0 and the cells from column 1 on.
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(scaled(cellSpacing, scale_));
    grid->setVerticalSpacing(scaled(cellSpacing, scale_));
    // Her portrait and her name above her cells.
    auto* top = new QHBoxLayout;
    top->addWidget(portraitLabel(page.portrait, page.girl, scale_, widget));
    auto* heading = new QLabel(page.girl + QStringLiteral("    ") + page.count, widget);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    // Kept in page order for headings().
    headings_.push_back(heading);
    top->addWidget(heading, 1);
    grid->addLayout(top, 0, 0, 1, -1);
    const auto addRow = [&](int row, const QString& name, const std::vector<Cell>& cells) {
        grid->addWidget(new QLabel(name, widget), row, 0, Qt::AlignTop);
        int column = 1;
        for (const Cell& cell : cells) {
            auto* view = new AlbumCellView(withFiles(cell), scale_, widget);
            cells_.push_back(view);
            grid->addWidget(view, row, column++, Qt::AlignTop | Qt::AlignLeft);
        }
    };
    addRow(1, shownOwn(T("desktop.album.confessions", "表白")), page.outcomes);
    addRow(2, shownOwn(T("desktop.album.endings", "结局")), page.endings);
    // An empty column after the last one takes the spare width, so the cells stay at the left.
    grid->setColumnStretch(grid->columnCount(), 1);
    return widget;
}

void AlbumWindow::refresh()
{
    // Emptied first, because the widgets these lists point to are deleted below with the old
    // content.
    cells_.clear();
    headings_.clear();
    // With no gallery function, the album shows no pages and an empty summary.
    const Gallery gallery = gallery_ ? gallery_() : Gallery{};
    auto* content = new QWidget;
    auto* pages = new QVBoxLayout(content);
    const int margin = scaled(cellSpacing, scale_);
    pages->setContentsMargins(margin, margin, margin, margin);
    bool first = true;
    for (const Page& page : gallery.pages) {
        // A sunken line goes between pages, with none before the first.
        if (!first) {
            auto* line = new QFrame(content);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            pages->addWidget(line);
        }
        first = false;
        pages->addWidget(pageWidget(page));
    }
    // Keeps the pages at the top when they are shorter than the area.
    pages->addStretch();
    // The old page goes with its cells.
    delete scroll_->takeWidget();
    scroll_->setWidget(content);
    summary_->setText(gallery.count);
}

}  // namespace kite
