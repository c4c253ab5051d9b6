#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "FormDriver.h"
#include "ui/PaintBox.h"

using relcam::TForm1;
using namespace relcam::test;

// On a screen smaller than the window's layout (1024 x 768 here, where the
// compact layout fits without scrolling; a scale factor of 2 on
// 1920 x 1080 gives 960 x 540, where it scrolls), every control and every
// column of the frame can be reached.
class SmallScreenTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void infoPageCanBeLeft();
    void everyControlCanBeReached();
    void theFrameCanBeScrolledToItsLastColumn();

  private:
    std::unique_ptr<TForm1> form_;
};

void SmallScreenTest::init() {
    form_ = OpenForm();
    QVERIFY(form_);
    QVERIFY(form_->IsCompact());
}

void SmallScreenTest::cleanup() {
    form_.reset();
}

void SmallScreenTest::infoPageCanBeLeft() {
    QVERIFY(ScrollIntoView(*form_, form_->Button7, form_->Button7->rect().center()));
    Click(form_->Button7);
    QVERIFY(form_->Panel1->isHidden());
}

void SmallScreenTest::everyControlCanBeReached() {
    ShowSimulation(*form_);
    for (QWidget* control : form_->WorkingArea()->widget()->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(form_.get()) || control->focusPolicy() == Qt::NoFocus) {
            continue;
        }
        // A control wider than the screen cannot be seen whole; each of
        // its corners can.
        const QRect rect = control->rect();
        for (const QPoint corner :
             {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()}) {
            QVERIFY2(ScrollIntoView(*form_, control, corner), qPrintable(control->objectName()));
        }
    }
}

void SmallScreenTest::theFrameCanBeScrolledToItsLastColumn() {
    ShowSimulation(*form_);
    QScrollBar* frameScroll = form_->ScrollBox1->horizontalScrollBar();
    frameScroll->setValue(frameScroll->maximum());
    // The frame's surface, scaled with the layout.
    const QPoint lastColumn(form_->PaintBox1->width() - 1, form_->PaintBox1->height() / 2);
    QVERIFY(ScrollIntoView(*form_, form_->PaintBox1, lastColumn));
    QCOMPARE(form_->childAt(form_->PaintBox1->mapTo(form_.get(), lastColumn)),
             static_cast<QWidget*>(form_->PaintBox1));
}

QTEST_MAIN(SmallScreenTest)
#include "SmallScreenTest.moc"
