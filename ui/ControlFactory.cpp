/*
 * Creates the window's controls as children of the widget passed in, so Qt's parent ownership
 * deletes them and the returned pointers are only borrowed. Each builder names the new control
 * through Named, places it in its parent's coordinates, and then sets only those fonts and colours
 * that must differ from what the parent hands down. No state is kept between calls.
 */
#include "ui/ControlFactory.h"

#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <utility>

#include "ui/FormLayout.h"
#include "ui/GroupBox.h"
#include "ui/PictureBox.h"

namespace relcam {

// The height is in pixels, not points, so text keeps its proportion to the pixel geometry whatever
// the screen's dpi.
QFont ControlFactory::FormFont(int pixelSize, Weight weight) {
    QFont font(QString::fromLatin1(layout::kFontFamily));
    font.setPixelSize(pixelSize);
    font.setBold(weight == Weight::kBold);
    return font;
}

// Changes one role in a copy of the widget's palette and leaves the other roles alone. The colour
// applies to the active, inactive and disabled groups alike, and the alpha part of `colour` is
// ignored.
void ControlFactory::SetColour(QWidget& widget, QPalette::ColorRole role, QRgb colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, QColor(colour));
    widget.setPalette(palette);
}

QFrame* ControlFactory::Panel(QWidget* parent, QStringView name, const QRect& geometry,
                              QRgb colour) {
    auto* panel = Named(new QFrame(parent), name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(geometry);
    SetColour(*panel, QPalette::Window, colour);
    // A child widget does not fill its own background by default; without this the Window colour
    // would not show.
    panel->setAutoFillBackground(true);
    return panel;
}

QPushButton* ControlFactory::Button(QWidget* parent, QStringView name, const QString& caption,
                                    const QRect& geometry, int pixelSize) {
    auto* button = Named(new QPushButton(caption, parent), name);
    button->setGeometry(geometry);
    button->setFont(FormFont(pixelSize, Weight::kBold));
    button->setAutoDefault(false);
    return button;
}

QRadioButton* ControlFactory::RadioButton(QWidget* parent, QStringView name, const QString& caption,
                                          const QRect& geometry, QStyle* style) {
    auto* radioButton = Named(new QRadioButton(caption, parent), name);
    // setStyle does not take ownership: `style` must outlive the button. No font is set, so the
    // button takes its parent's.
    radioButton->setStyle(style);
    radioButton->setGeometry(geometry);
    return radioButton;
}

QScrollBar* ControlFactory::ScrollBar(QWidget* parent, QStringView name, const QRect& geometry,
                                      const ScrollRange& range, QStyle* style) {
    auto* scrollBar = Named(new QScrollBar(Qt::Horizontal, parent), name);
    scrollBar->setStyle(style);
    scrollBar->setGeometry(geometry);
    // The range comes before the value, because setValue clamps to the current range: with the
    // default 0 to 99, a position of 150 would end up as 99.
    scrollBar->setRange(range.minimum, range.maximum);
    scrollBar->setValue(range.position);
    scrollBar->setSingleStep(layout::kSmallStep);
    scrollBar->setPageStep(layout::kLargeStep);
    // A scroll bar takes no focus by default, and without focus the keys described below would not
    // reach it.
    scrollBar->setFocusPolicy(Qt::StrongFocus);
    // A setting, not a page: Right, Up and PageUp raise the value, Left,
    // Down and PageDown lower it, as on every slider. A scroll bar's
    // default inverts Up/Down and PageUp/PageDown, and with them the
    // horizontal arrows.
    scrollBar->setInvertedControls(false);
    // The arrows take the text colour; a group box's white captions would
    // make them vanish on the light buttons.
    SetColour(*scrollBar, QPalette::WindowText,
              QApplication::palette().color(QPalette::WindowText).rgb());
    return scrollBar;
}

QLineEdit* ControlFactory::ValueDisplay(QWidget* parent, QStringView name, const QString& text) {
    auto* edit = Named(new QLineEdit(text, parent), name);
    // The place is the same for every display, so two in one parent would cover each other.
    edit->setGeometry(layout::kSettingEdit);
    edit->setReadOnly(true);
    edit->setFrame(false);
    edit->setFont(FormFont(layout::kSmallFontPixels));
    // A line edit draws its content in the Text role, not in WindowText as a label does.
    SetColour(*edit, QPalette::Text, layout::kBlack);
    return edit;
}

// Sets no colour: inside a Group the caption inherits the white WindowText.
QLabel* ControlFactory::Label(QWidget* parent, QStringView name, const QString& caption,
                              const QRect& geometry) {
    auto* label = Named(new QLabel(caption, parent), name);
    label->setGeometry(geometry);
    label->setFont(FormFont(layout::kLargeFontPixels));
    return label;
}

GroupBox* ControlFactory::Group(QWidget* parent, QStringView name, const QString& caption,
                                const QRect& geometry) {
    auto* groupBox = Named(new GroupBox(caption, parent, layout::kGroupCaptionLeft), name);
    groupBox->setGeometry(geometry);
    // Font and palette pass on to child controls that set none of their own.
    groupBox->setFont(FormFont(layout::kLargeFontPixels));
    SetColour(*groupBox, QPalette::Window, layout::kPanelGrey);
    SetColour(*groupBox, QPalette::WindowText, layout::kWhite);
    groupBox->setAutoFillBackground(true);
    return groupBox;
}

PictureBox* ControlFactory::Picture(QWidget* parent, QStringView name, const QRect& geometry,
                                    Raster picture) {
    auto* pictureBox = Named(new PictureBox(parent), name);
    pictureBox->setGeometry(geometry);
    pictureBox->SetPicture(std::move(picture));
    return pictureBox;
}

}  // namespace relcam
