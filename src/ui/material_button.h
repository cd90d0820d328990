// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The big "Obtener Fechas" button: a flat material-design face on a soft shadow, a caption
// with a blurred halo, and a ripple that spreads from every mouse press. The blurred layers
// are rendered once per size and setting and reused by every frame of the ripple. To
// assistive technology it is a push button with a press action; it never takes the focus.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QWidget>

#include "core/window_look.h"

class QVariantAnimation;

namespace quillon {

// The still parts of the button: below the ripple the shadow and the face, above it the
// caption with its halo.
struct MaterialLayers {
    QImage below;
    QImage above;
    QImage faceMask;  // the face's outline as alpha, to clip the ripple with
};

// The face's rectangle and the layers, from the raster's masks (core/material_raster.h),
// which the Windows button draws with too: the face inset by the shadow size at left, right
// and bottom, not at the top.
QRectF MaterialFaceRect(const MaterialLook& look, QSizeF size);
// The caption is drawn in font at the look's text size.
MaterialLayers RenderMaterialLayers(const MaterialLook& look, const QString& caption,
                                    const QFont& font, QSize size, qreal dpr);

// Blurs an 8-bit alpha image in place with the raster's blur (core/material_raster.h).
void BlurAlpha(QImage& alpha, int radius);

class MaterialButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(qreal roundBorders READ roundBorders WRITE setRoundBorders)

public:
    static constexpr int kRippleMilliseconds = 500;

    explicit MaterialButton(QWidget* parent = nullptr);
    ~MaterialButton() override;

    QString text() const { return caption_; }
    void setText(const QString& text);
    qreal roundBorders() const { return look_.roundBorders; }
    void setRoundBorders(qreal radius);
    const MaterialLook& look() const { return look_; }

    // What a left click does, for callers without a mouse (the press action of assistive
    // technology): the ripple from the middle of the face, then clicked().
    void click();

    // Starts the ripple at a point, restarting one that runs.
    void startRipple(QPointF at);
    bool rippleRunning() const;
    QVariantAnimation* rippleAnimation() const { return ripple_; }
    // How often the still layers were rendered: once per size and setting, not per frame.
    int layerBuilds() const { return layerBuilds_; }

    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const MaterialLayers& layers();
    void drawRipple(QPainter& painter);
    void invalidateLayers();

    MaterialLook look_;
    QString caption_;
    MaterialLayers layers_;
    bool layersValid_ = false;
    QImage rippleScratch_;
    QPointF rippleCentre_;
    QVariantAnimation* ripple_;
    bool leftPressed_ = false;
    int layerBuilds_ = 0;
};

}  // namespace quillon
