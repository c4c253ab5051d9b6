#pragma once

#include <QtGui/qrgb.h>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QStringView>

#include "imaging/Raster.h"

class QFont;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QStyle;
class QWidget;

namespace relcam {

class GroupBox;
class PictureBox;

// Builds the window's controls in the layout's fonts and colours. Every
// control carries its member's name as its object name, so that tests and
// style sheets find it.
class ControlFactory {
  public:
    enum class Weight { kNormal, kBold };

    struct ScrollRange {
        int minimum;
        int maximum;
        int position;
    };

    template <typename Widget>
    static Widget* Named(Widget* widget, QStringView name) {
        widget->setObjectName(name.toString());
        return widget;
    }

    // The layout's font family (or its metric-close substitute) at this
    // character height in pixels.
    static QFont FormFont(int pixelSize, Weight weight = Weight::kNormal);
    static void SetColour(QWidget& widget, QPalette::ColorRole role, QRgb colour);

    // A panel with its default raised bevel and no caption.
    static QFrame* Panel(QWidget* parent, QStringView name, const QRect& geometry, QRgb colour);
    // A bold push button that Return does not click unless it has the focus.
    static QPushButton* Button(QWidget* parent, QStringView name, const QString& caption,
                               const QRect& geometry, int pixelSize);
    static QRadioButton* RadioButton(QWidget* parent, QStringView name, const QString& caption,
                                     const QRect& geometry, QStyle* style);
    // A horizontal bar with the layout's small and large steps, reachable
    // with the tab key.
    static QScrollBar* ScrollBar(QWidget* parent, QStringView name, const QRect& geometry,
                                 const ScrollRange& range, QStyle* style);
    // A read-only, flat value display in the small black font.
    static QLineEdit* ValueDisplay(QWidget* parent, QStringView name, const QString& text);
    static QLabel* Label(QWidget* parent, QStringView name, const QString& caption,
                         const QRect& geometry);
    static GroupBox* Group(QWidget* parent, QStringView name, const QString& caption,
                           const QRect& geometry);
    static PictureBox* Picture(QWidget* parent, QStringView name, const QRect& geometry,
                               Raster picture);
};

}  // namespace relcam
