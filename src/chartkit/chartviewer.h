#pragma once
// A widget that shows a chart picture and reports the hot spot under the mouse.
#include <QImage>
#include <QWidget>

#include "chartkit/imagemap.h"

namespace ixo::chartkit {

class ChartViewer : public QWidget {
    Q_OBJECT
public:
    explicit ChartViewer(QWidget* parent = nullptr);

    void setPicture(const QImage& image);
    void setImage(const QImage& image) { setPicture(image); }
    void setImageMap(const ImageMap& map);
    void setChart(const QImage& image, const ImageMap& map);
    void clear();
    const QImage& picture() const { return image_; }
    const ImageMap& imageMap() const { return map_; }

    // Tool tip text of the viewer: when not empty it is shown over the whole picture;
    // when empty, the title of the hot spot under the mouse is shown (unless
    // setHotSpotToolTips(false)), else the widget's own toolTip(). Always shown as
    // plain text.
    void setTipText(const QString& text) { tip_ = text; }
    QString tipText() const { return tip_; }
    void setHotSpotToolTips(bool on) { hotTips_ = on; }

    // The hot spot at p (widget coordinates = picture coordinates), nullptr if none.
    const HotSpot* hotSpotAt(const QPoint& p) const { return map_.hitTest(p); }

    QSize sizeHint() const override;

signals:
    // A new picture was set or the viewer was cleared.
    void chartChanged();
    // The mouse entered a hot spot (raised once per spot entered).
    void mouseMoveHotSpot(const ixo::chartkit::HotSpot& spot);
    void mouseLeaveHotSpot();
    // Release of a mouse button over a hot spot / anywhere on the picture.
    void clickHotSpot(const ixo::chartkit::HotSpot& spot, Qt::MouseButton button);
    void clicked(Qt::MouseButton button);
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    bool event(QEvent* e) override;

private:
    QImage image_;
    ImageMap map_;
    int current_ = -1;
    QString tip_;
    bool hotTips_ = true;
};

} // namespace ixo::chartkit
