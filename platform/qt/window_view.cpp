/*
 * Builds a Qt window for one model Form. Each non-timer control gets a widget, nested under its
 * container's widget and kept in widgets_ by control. Clicks, the Enter and F3 shortcuts and close
 * requests go to the callbacks together with the form. sync copies the model's geometry, enabled
 * state, text, checks and stacking onto the widgets. Once detach clears form_, both the callbacks
 * and sync do nothing.
 */
#include "platform/qt/window_view.hpp"

#include "platform/qt/accessible_names.hpp"
#include "platform/qt/assets.hpp"
#include "platform/qt/picture_widget.hpp"

#include <QCloseEvent>
#include <QCursor>
#include <QFile>
#include <QRegularExpression>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSvgRenderer>

namespace kite {

namespace {

// Integer division: any remainder below a whole pixel is dropped from each edge and size.
QRect pixelRect(const Rect& r)
{
    return {r.left / twipsPerPixel, r.top / twipsPerPixel, r.width / twipsPerPixel,
            r.height / twipsPerPixel};
}

QString fromModel(const std::string& text)
{
    // The model joins lines with CR LF; Qt wants LF.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
        .replace("\r\n", "\n");
}

QCursor handCursor()
{
    // The cursor is built once on first use and shared by every view. A missing file or an invalid
    // SVG gives the system's pointing hand instead.
    static const QCursor cursor = [] {
        const QString file = assetFile("cursors/hand.svg");
        QSvgRenderer renderer(file);
        if (file.isEmpty() || !renderer.isValid())
            return QCursor(Qt::PointingHandCursor);
        QPixmap pixmap(32, 32);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        // The picture names its hot spot, the finger tip: <!-- hotspot X Y -->.
        QFile svg(file);
        // This point is used when the file cannot be opened or has no hotspot comment; a comment
        // giving 4 and 2 yields (4,2).
        QPoint hotSpot(10, 1);
        if (svg.open(QIODevice::ReadOnly)) {
            const auto match = QRegularExpression(R"(<!--\s*hotspot\s+(\d+)\s+(\d+)\s*-->)")
                                   .match(QString::fromUtf8(svg.readAll()));
            if (match.hasMatch())
                hotSpot = QPoint(match.captured(1).toInt(), match.captured(2).toInt());
        }
        return QCursor(pixmap, hotSpot.x(), hotSpot.y());
    }();
    return cursor;
}

QIcon programIcon()
{
    QIcon icon;
    // Only sizes whose file exists are added; if none exist, the icon is empty.
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString file = assetFile(QString("icons/kite-%1.png").arg(size));
        if (!file.isEmpty())
            icon.addFile(file, QSize(size, size));
    }
    return icon;
}

}  // namespace

WindowView::WindowView(Form& form, Callbacks callbacks)
    : form_(&form), callbacks_(std::move(callbacks))
{
    // An accepted close therefore only hides the window, and the object lives on.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QString::fromStdString(form.caption));
    setWindowIcon(programIcon());
    setFixedSize(form.clientWidth / twipsPerPixel, form.clientHeight / twipsPerPixel);

    // Containers come before their children in the model.
    for (Control* c : form.controls()) {
        if (c->kind == ControlKind::Timer)
            continue;
        // at() throws std::out_of_range if a child came before its container.
        QWidget* parent = c->container ? widgets_.at(c->container) : this;
        widgets_[c] = makeWidget(*c, parent);
    }

    // Story players expect Enter to move the scene on; F3 stops a video.
    for (const auto& [sequence, code] : {std::pair{QKeySequence(Qt::Key_Return), keyEnter},
                                         std::pair{QKeySequence(Qt::Key_Enter), keyEnter},
                                         std::pair{QKeySequence(Qt::Key_F3), keyF3}}) {
        auto* shortcut = new QShortcut(sequence, this);
        // The code is copied into a plain int so the lambda holds a value of its own.
        const int keyCode = code;
        connect(shortcut, &QShortcut::activated, this, [this, keyCode] {
            // The shortcut outlives detach, so form_ is checked on every press.
            if (form_ && callbacks_.key)
                callbacks_.key(*form_, keyCode);
        });
    }
    // The widgets are created without geometry or state; this first sync places them.
    sync();
}

QWidget* WindowView::makeWidget(Control& c, QWidget* parent)
{
    auto forward = [this, &c] {
        if (form_ && callbacks_.click)
            callbacks_.click(*form_, c);
    };
    const QString text = fromModel(c.text);
    QWidget* widget = makeWidgetOfKind(c, parent, text, forward);
    if (widget && !c.font.empty()) {
        QFont font = widget->font();
        // The control's font comes first, with a CJK family as the fallback for glyphs it lacks.
        font.setFamilies({QString::fromStdString(c.font), "Noto Sans CJK SC"});
        widget->setFont(font);
    }
    return widget;
}

QWidget* WindowView::makeWidgetOfKind(Control& c, QWidget* parent, const QString& text,
                                      const std::function<void()>& forward)
{
    switch (c.kind) {
    case ControlKind::Button: {
        auto* button = new QPushButton(text, parent);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, forward);
        return button;
    }
    case ControlKind::Option: {
        auto* option = new QRadioButton(text, parent);
        // The model decides which option is selected.
        option->setAutoExclusive(false);
        connect(option, &QRadioButton::clicked, this, forward);
        return option;
    }
    case ControlKind::Frame:
        return new QGroupBox(text, parent);
    case ControlKind::Label: {
        auto* label = new QLabel(text, parent);
        // Only labels taller than 20 pixels wrap; shorter ones stay on one line.
        label->setWordWrap(c.rect.height > 20 * twipsPerPixel);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::TextBox: {
        auto* box = new QPlainTextEdit(parent);
        box->setReadOnly(true);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A box of one or two lines has no room for a scroll bar.
        if (c.rect.height < 40 * twipsPerPixel)
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Lines break at words, or anywhere inside a word longer than the line.
        box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        box->setPlainText(text);
        return box;
    }
    case ControlKind::PictureBox:
    case ControlKind::Image: {
        // The path is pictures/<form name>/<picture>.svg; an empty picture name gives an empty
        // path.
        const QString file = c.picture.empty()
            ? QString()
            : assetFile(QString("pictures/%1/%2.svg")
                            .arg(QString::fromStdString(form_->name), QString::fromStdString(c.picture)));
        auto* picture = new PictureWidget(file, QString::fromStdString(c.name),
                                          c.kind == ControlKind::PictureBox && c.border, parent);
        picture->onClick = forward;
        if (!c.tooltip.empty())
            picture->setToolTip(QString::fromStdString(c.tooltip));
        if (c.handPointer)
            picture->setCursor(handCursor());
        return picture;
    }
    case ControlKind::Timer:
        break;
    }
    // Timers get no widget, and makeWidget skips setting a font when it gets null.
    return nullptr;
}

QWidget* WindowView::widgetFor(const Control& control) const
{
    const auto it = widgets_.find(&control);
    return it == widgets_.end() ? nullptr : it->second;
}

void WindowView::sync()
{
    if (!form_)
        return;
    setWindowTitle(QString::fromStdString(form_->caption));
    for (Control* c : form_->paintOrder()) {
        // at() expects a widget for every control listed in paintOrder.
        QWidget* widget = widgets_.at(c);
        widget->setGeometry(pixelRect(c->rect));
        widget->setEnabled(c->enabled);
        const QString text = fromModel(c->text);
        if (auto* button = qobject_cast<QPushButton*>(widget); button && button->text() != text)
            button->setText(text);
        if (auto* option = qobject_cast<QRadioButton*>(widget)) {
            if (option->text() != text)
                option->setText(text);
            option->setChecked(c->value);
        }
        if (auto* frame = qobject_cast<QGroupBox*>(widget); frame && frame->title() != text)
            frame->setTitle(text);
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->text() != text)
            label->setText(text);
        // Comparing first avoids setPlainText on every sync, which would emit textChanged and
        // reset the box's scroll position.
        if (auto* box = qobject_cast<QPlainTextEdit*>(widget); box && box->toPlainText() != text)
            box->setPlainText(text);
        updateAccessibleName(*widget, *form_, *c);
        // Painting order, bottom first: raising each in turn stacks them.
        widget->raise();
        // Visibility is set after raise(), so hidden controls still keep their place in the
        // stacking order.
        widget->setVisible(c->visible);
    }
}

void WindowView::detach()
{
    form_ = nullptr;
}

void WindowView::closeEvent(QCloseEvent* event)
{
    // The game decides what closing means; the view follows the model.
    if (form_ && callbacks_.closeBox) {
        // The window stays open; the closeBox callback decides what happens next. A detached view,
        // or one with no closeBox callback, just hides.
        event->ignore();
        callbacks_.closeBox(*form_);
        return;
    }
    event->accept();
}

}  // namespace kite
