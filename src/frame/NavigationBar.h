#pragma once

#include "frame/NavigationRules.h"

#include <QDockWidget>

class QRubberBand;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The bar docked on the left: a caption strip with the company name and a
// close button, and the tree of the program's functions. A click on a tree
// item asks for its target and selects the root again, so the same item can
// be clicked again. Dragging the bar's right edge sets its width.
class CNavigationBar : public QDockWidget {
    Q_OBJECT
public:
    CNavigationBar(const QString& company, bool chinese, QWidget* parent = nullptr);

    QTreeWidget* tree() const { return tree_; }
    QTreeWidgetItem* rootItem() const;
    QToolButton* closeButton() const { return closeButton_; }

    // The tree's control id, also its help context.
    static constexpr int TreeId = 1030;

    // Client width of the frame the bar is docked in.
    int frameClientWidth() const;
    // Ends a drag of the right edge at x (bar coordinates): applies the width.
    void finishDrag(int pointerX);

signals:
    void targetChosen(navigation::Target target);
    // The bar wants a new width; the main window applies it.
    void widthRequested(int width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onItemClicked(QTreeWidgetItem* item);
    void paintPanel();
    void layoutPanel();
    bool inResizeStrip(int x) const;
    void handleMouse(QEvent* event);

    QWidget* panel_;
    QTreeWidget* tree_;
    QToolButton* closeButton_;
    QRubberBand* trackingLine_ = nullptr;
    QString company_;
    bool chinese_;
    bool dragging_ = false;
};
