#include "material_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

namespace quillon {

bool MaterialLook::operator==(const MaterialLook& o) const {
    return caption == o.caption && roundBorders == o.roundBorders && normalColor == o.normalColor &&
           normalColorEffect == o.normalColorEffect && shadow == o.shadow &&
           shadowColor == o.shadowColor && shadowSize == o.shadowSize && textColor == o.textColor &&
           textSize == o.textSize && textFont == o.textFont && textShadow == o.textShadow &&
           textShadowColor == o.textShadowColor && textShadowSize == o.textShadowSize &&
           textShadowOffsetX == o.textShadowOffsetX && textShadowOffsetY == o.textShadowOffsetY;
}

namespace {

// One box pass along rows (step 1) or columns (step bytesPerLine), zero outside the image.
void BoxPass(uchar* bits, int length, int lines, qsizetype step, qsizetype lineStep, int half,
             std::vector<uchar>& scratch) {
    scratch.resize(static_cast<std::size_t>(length));
    const int width = 2 * half + 1;
    for (int line = 0; line < lines; ++line) {
        uchar* p = bits + line * lineStep;
        for (int i = 0; i < length; ++i) scratch[static_cast<std::size_t>(i)] = p[i * step];
        int sum = 0;
        for (int i = 0; i < std::min(half, length); ++i)
            sum += scratch[static_cast<std::size_t>(i)];
        for (int i = 0; i < length; ++i) {
            if (i + half < length) sum += scratch[static_cast<std::size_t>(i + half)];
            if (i - half - 1 >= 0) sum -= scratch[static_cast<std::size_t>(i - half - 1)];
            p[i * step] = static_cast<uchar>((sum + width / 2) / width);
        }
    }
}

// An image of the look's colour wherever the alpha mask is set.
QImage Colourised(const QImage& alpha, const QColor& colour) {
    QImage out(alpha.size(), QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(alpha.devicePixelRatio());
    out.fill(colour);
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.drawImage(QPoint(0, 0), alpha);
    return out;
}

QImage BlankAlpha(QSize px, qreal dpr) {
    QImage image(px, QImage::Format_Alpha8);
    image.setDevicePixelRatio(dpr);
    image.fill(0);
    return image;
}

QFont CaptionFont(const MaterialLook& look, QFont font) {
    if (!look.textFont.isEmpty() && look.textFont != QLatin1String("default"))
        font.setFamily(look.textFont);
    font.setPixelSize(look.textSize);
    return font;
}

}  // namespace

void BlurAlpha(QImage& alpha, int radius) {
    if (radius <= 0 || alpha.isNull()) return;
    // Three box passes of this half-width spread about as far as a Gaussian of sigma radius/2.
    const double sigma = radius / 2.0;
    const int half =
        std::max(1, static_cast<int>(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
    std::vector<uchar> scratch;
    uchar* bits = alpha.bits();
    const qsizetype bpl = alpha.bytesPerLine();
    for (int pass = 0; pass < 3; ++pass) {
        BoxPass(bits, alpha.width(), alpha.height(), 1, bpl, half, scratch);
        BoxPass(bits, alpha.height(), alpha.width(), bpl, 1, half, scratch);
    }
}

QRectF MaterialFaceRect(const MaterialLook& look, QSizeF size) {
    const qreal s = look.shadow ? look.shadowSize : 0;
    return QRectF(s, 0, std::max<qreal>(0, size.width() - 2 * s),
                  std::max<qreal>(0, size.height() - s));
}

MaterialLayers RenderMaterialLayers(const MaterialLook& look, const QFont& font, QSize size,
                                    qreal dpr) {
    MaterialLayers layers;
    const QSize px(std::max(1, qCeil(size.width() * dpr)), std::max(1, qCeil(size.height() * dpr)));
    const QRectF face = MaterialFaceRect(look, size);

    layers.below = QImage(px, QImage::Format_ARGB32_Premultiplied);
    layers.below.setDevicePixelRatio(dpr);
    layers.below.fill(Qt::transparent);
    if (look.shadow && look.shadowSize > 0) {
        // The shadow's shape ends where the face ends; only its blurred rim shows beside and
        // below the face.
        const qreal s = look.shadowSize;
        QImage alpha = BlankAlpha(px, dpr);
        {
            QPainter p(&alpha);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawRoundedRect(QRectF(s, s, size.width() - 2 * s, size.height() - 2 * s),
                              look.roundBorders, look.roundBorders);
        }
        BlurAlpha(alpha, qRound(look.shadowSize * dpr));
        layers.below = Colourised(alpha, look.shadowColor);
    }
    {
        QPainter p(&layers.below);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(look.normalColor);
        p.drawRoundedRect(face, look.roundBorders, look.roundBorders);
    }

    const QFont captionFont = CaptionFont(look, font);
    if (look.textShadow) {
        QImage alpha = BlankAlpha(px, dpr);
        {
            QPainter p(&alpha);
            p.setFont(captionFont);
            p.setPen(Qt::black);
            p.drawText(face.translated(look.textShadowOffsetX, look.textShadowOffsetY),
                       Qt::AlignCenter, look.caption);
        }
        BlurAlpha(alpha, qRound(look.textShadowSize * dpr));
        layers.above = Colourised(alpha, look.textShadowColor);
    } else {
        layers.above = QImage(px, QImage::Format_ARGB32_Premultiplied);
        layers.above.setDevicePixelRatio(dpr);
        layers.above.fill(Qt::transparent);
    }
    {
        QPainter p(&layers.above);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(captionFont);
        p.setPen(look.textColor);
        p.drawText(face, Qt::AlignCenter, look.caption);
    }
    return layers;
}

MaterialButton::MaterialButton(QWidget* parent)
    : QWidget(parent), ripple_(new QVariantAnimation(this)) {
    // Reached with the mouse only, like a graphic control.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    ripple_->setStartValue(0.0);
    ripple_->setEndValue(1.0);
    ripple_->setDuration(kRippleMilliseconds);
    ripple_->setEasingCurve(QEasingCurve::OutQuad);
    connect(ripple_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    connect(ripple_, &QVariantAnimation::finished, this, qOverload<>(&QWidget::update));
}

MaterialButton::~MaterialButton() = default;

void MaterialButton::setText(const QString& text) {
    if (look_.caption == text) return;
    look_.caption = text;
    invalidateLayers();
}

void MaterialButton::setRoundBorders(qreal radius) {
    if (look_.roundBorders == radius) return;
    look_.roundBorders = radius;
    invalidateLayers();
}

void MaterialButton::setLook(const MaterialLook& look) {
    if (look_ == look) return;
    look_ = look;
    invalidateLayers();
}

void MaterialButton::invalidateLayers() {
    layersValid_ = false;
    update();
}

const MaterialLayers& MaterialButton::layers() {
    const qreal dpr = devicePixelRatioF();
    if (!layersValid_ || layers_.below.devicePixelRatio() != dpr) {
        layers_ = RenderMaterialLayers(look_, font(), size(), dpr);
        layersValid_ = true;
    }
    return layers_;
}

void MaterialButton::startRipple(QPointF at) {
    rippleCentre_ = at;
    ripple_->stop();
    ripple_->start();
}

bool MaterialButton::rippleRunning() const {
    return ripple_->state() == QAbstractAnimation::Running;
}

QSize MaterialButton::sizeHint() const { return QSize(362, 51); }

void MaterialButton::paintEvent(QPaintEvent*) {
    const MaterialLayers& still = layers();
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), still.below);
    if (rippleRunning()) drawRipple(painter);
    painter.drawImage(QPointF(0, 0), still.above);
}

void MaterialButton::drawRipple(QPainter& painter) const {
    const qreal progress = ripple_->currentValue().toReal();
    const QRectF face = MaterialFaceRect(look_, size());
    const qreal reach = std::max({QLineF(rippleCentre_, face.topLeft()).length(),
                                  QLineF(rippleCentre_, face.topRight()).length(),
                                  QLineF(rippleCentre_, face.bottomLeft()).length(),
                                  QLineF(rippleCentre_, face.bottomRight()).length()});
    const qreal radius = reach * progress;
    if (radius <= 0) return;
    QColor colour = look_.normalColorEffect;
    colour.setAlphaF(static_cast<float>(std::clamp(1.0 - progress, 0.0, 1.0)));

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const QRectF disc(rippleCentre_.x() - radius, rippleCentre_.y() - radius, 2 * radius,
                      2 * radius);
    // Away from the rounded corners the face clips like a plain rectangle, which is far cheaper
    // than intersecting the outlines.
    const qreal r = look_.roundBorders;
    const QRectF inner = face.adjusted(r, 0, -r, 0);
    const QRectF innerTall = face.adjusted(0, r, 0, -r);
    if (face.contains(disc) && (inner.contains(disc) || innerTall.contains(disc))) {
        painter.drawEllipse(disc);
    } else if (disc.contains(face)) {
        QPainterPath outline;
        outline.addRoundedRect(face, r, r);
        painter.drawPath(outline);
    } else {
        QPainterPath outline;
        outline.addRoundedRect(face, r, r);
        QPainterPath circle;
        circle.addEllipse(disc);
        painter.drawPath(outline.intersected(circle));
    }
    painter.restore();
}

void MaterialButton::mousePressEvent(QMouseEvent* event) {
    startRipple(event->position());
    if (event->button() == Qt::LeftButton) leftPressed_ = true;
    event->accept();
}

void MaterialButton::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !leftPressed_) return;
    leftPressed_ = false;
    if (rect().contains(event->position().toPoint())) emit clicked();
}

void MaterialButton::resizeEvent(QResizeEvent*) { layersValid_ = false; }

void MaterialButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) invalidateLayers();
    QWidget::changeEvent(event);
}

}  // namespace quillon
