/*
 * Implements the bar docked on the left: a framed caption with the company name, a close button
 * and a one-level tree of function items. The dock's title bar is replaced by an empty widget, and
 * an event filter on the inner panel paints the frame, places the button and tree on each resize,
 * and drives the edge drag. A tree click maps the item's text, in the chosen language, to a target
 * and emits it. A drag shows a line in the parent frame and, on release, emits the width that
 * widthAfterDrag computes, which the main window applies.
 */
#include "frame/NavigationBar.h"

#include "app/HelpContext.h"
#include "frame/ToolbarIcons.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QToolButton>
#include <QTreeWidget>

using namespace navigation;

namespace {
// Margins of the outlined frame inside the bar: left, top, right, bottom.
constexpr int FrameLeft = 3, FrameTop = 6, FrameRight = 6, FrameBottom = 4;

// Example: a 200x400 client rect at 0,0 gives a frame from (3,6) to (193,395).
QRect frameRect(const QRect& client)
{
    return client.adjusted(FrameLeft, FrameTop, -FrameRight, -FrameBottom);
}
} // namespace

CNavigationBar::CNavigationBar(const QString& company, bool chinese, QWidget* parent)
    : QDockWidget(parent)
    , panel_(new QWidget(this))
    , tree_(new QTreeWidget(panel_))
    , closeButton_(new QToolButton(panel_))
    , company_(company)
    , chinese_(chinese)
{
    setObjectName(QStringLiteral("NavigationBar"));
    setWindowTitle(company);
    // An empty title widget removes the dock's own title bar; the caption is painted inside the
    // panel instead.
    setTitleBarWidget(new QWidget(this));
    // The bar can only be closed, not floated or moved, and it docks only on the left.
    setFeatures(QDockWidget::DockWidgetClosable);
    setAllowedAreas(Qt::LeftDockWidgetArea);

    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(true);
    tree_->setMinimumSize(0, 0);
    auto* root = new QTreeWidgetItem(tree_, QStringList(company));
    for (const QString& text : childItemTexts(chinese))
        new QTreeWidgetItem(root, QStringList(text));
    root->setExpanded(true);
    connect(tree_, &QTreeWidget::itemClicked, this, &CNavigationBar::onItemClicked);
    // The tree's id is its help context, so F1 over it finds its topic.
    helpcontext::setId(tree_, TreeId);

    closeButton_->setAutoRaise(true);
    closeButton_->setIcon(toolbaricons::closeGlyph());
    closeButton_->setIconSize(QSize(16, 16));
    closeButton_->setToolTip(tr("Close"));
    // Hiding the bar emits visibilityChanged, which the main window uses to clear the Control Bar
    // check.
    connect(closeButton_, &QToolButton::clicked, this, &QWidget::hide);

    panel_->setMinimumSize(0, 0);
    // Mouse tracking delivers moves with no button held, so the cursor can change over the resize
    // strip.
    panel_->setMouseTracking(true);
    panel_->installEventFilter(this);
    setWidget(panel_);
}

QTreeWidgetItem* CNavigationBar::rootItem() const
{
    return tree_->topLevelItem(0);
}

int CNavigationBar::frameClientWidth() const
{
    // Without a parent, the frame is taken to be twice the bar's width.
    return parentWidget() ? parentWidget()->width() : width() * 2;
}

void CNavigationBar::onItemClicked(QTreeWidgetItem* item)
{
    // Texts with no target emit nothing. The root is selected again either way, so a second click
    // on the same item is reported again.
    const std::optional<Target> target = item ? targetForText(item->text(0), chinese_) : std::nullopt;
    tree_->setCurrentItem(rootItem());
    if (target)
        emit targetChosen(*target);
}

void CNavigationBar::finishDrag(int pointerX)
{
    emit widthRequested(widthAfterDrag(pointerX, frameClientWidth()));
}

bool CNavigationBar::inResizeStrip(int x) const
{
    const int right = frameRect(panel_->rect()).right();
    // The strip is the ResizeStripWidth pixels just right of the frame. Example: frame right 193
    // and a strip width w give x from 194 to 193+w.
    return x > right && x <= right + ResizeStripWidth;
}

void CNavigationBar::layoutPanel()
{
    const QRect frame = frameRect(panel_->rect());
    // A square button, CaptionHeight on each side, sits 5 pixels inside the frame's right edge and
    // 1 pixel below its top.
    closeButton_->setGeometry(frame.right() - 5 - CaptionHeight + 1, frame.top() + 1, CaptionHeight, CaptionHeight);
    const int top = 8 + CaptionHeight + 1;
    // The tree starts at x 5, just below the caption, and ends 8 pixels from the panel's right and
    // bottom edges.
    tree_->setGeometry(QRect(QPoint(5, top), QPoint(panel_->width() - 8, panel_->height() - 8)));
}

void CNavigationBar::paintPanel()
{
    QPainter p(panel_);
    const QRect frame = frameRect(panel_->rect());
    // The frame is outlined in the disabled text colour, with white lines along its inner top and
    // left and its outer bottom and right.
    p.setPen(palette().color(QPalette::Disabled, QPalette::WindowText));
    p.drawRect(frame);
    p.setPen(Qt::white);
    p.drawLine(frame.left() + 1, frame.top() + 1, frame.right() - 1, frame.top() + 1);
    p.drawLine(frame.left() + 1, frame.top() + 1, frame.left() + 1, frame.bottom() - 1);
    p.drawLine(frame.left(), frame.bottom() + 1, frame.right() + 1, frame.bottom() + 1);
    p.drawLine(frame.right() + 1, frame.top(), frame.right() + 1, frame.bottom() + 1);

    // The caption's width leaves room for the close button on the right.
    const QRect caption(frame.left() + 5, frame.top() + 1, frame.width() - 10 - CaptionHeight, CaptionHeight);
    QFont font = p.font();
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, company_);
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(frame.left() + 2, caption.bottom() + 2, frame.right() - 2, caption.bottom() + 2);
}

void CNavigationBar::handleMouse(QEvent* event)
{
    auto* mouse = static_cast<QMouseEvent*>(event);
    const int x = mouse->position().toPoint().x();
    QWidget* frame = parentWidget();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // A drag starts only in the strip and only when there is a frame to draw the line in.
        // Grabbing the mouse keeps moves and the release coming after the pointer leaves the
        // panel.
        if (mouse->button() == Qt::LeftButton && inResizeStrip(x) && frame) {
            dragging_ = true;
            panel_->grabMouse();
            if (!trackingLine_)
                trackingLine_ = new QRubberBand(QRubberBand::Line, frame);
        }
        // Falls through so the line appears as soon as the button is pressed.
        [[fallthrough]];
    case QEvent::MouseMove:
        if (dragging_ && frame) {
            // trackingLineX gives the line's x; its top and height follow the panel, mapped into
            // frame coordinates.
            const int lineX = trackingLineX(x, frameClientWidth());
            const QPoint top = panel_->mapTo(frame, QPoint(0, 0));
            trackingLine_->setGeometry(lineX, top.y(), 2, panel_->height());
            trackingLine_->show();
        } else {
            panel_->setCursor(inResizeStrip(x) ? Qt::SizeHorCursor : Qt::ArrowCursor);
        }
        break;
    case QEvent::MouseButtonRelease:
        if (dragging_) {
            dragging_ = false;
            panel_->releaseMouse();
            if (trackingLine_)
                trackingLine_->hide();
            // The release x, in panel coordinates, decides the new width.
            finishDrag(x);
        }
        break;
    default:
        break;
    }
}

bool CNavigationBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != panel_)
        return false;
    switch (event->type()) {
    case QEvent::Paint:
        paintPanel();
        // Returning true skips the panel's own paint handler, which would paint over this frame.
        return true;
    case QEvent::Resize:
        layoutPanel();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        handleMouse(event);
        break;
    default:
        break;
    }
    // Resize and mouse events still reach the panel after being handled here.
    return false;
}
