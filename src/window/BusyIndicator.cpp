#include "BusyIndicator.h"

#include "WindowFont.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

BusyIndicator::BusyIndicator(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("BusyIndicator"));
    setWindowTitle(QCoreApplication::applicationName());
    setFont(WindowFont::pixels(13));
    auto* label = new QLabel(tr("Computing the statement on the database server..."), this);
    auto* bar = new QProgressBar(this);
    bar->setRange(0, 0); // no end known: the bar moves to and fro
    bar->setTextVisible(false);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, [this, cancel] {
        cancel->setEnabled(false);
        Q_EMIT cancelRequested();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(bar);
    layout->addWidget(cancel, 0, Qt::AlignRight);

    m_delay = new QTimer(this);
    m_delay->setSingleShot(true);
    m_delay->setInterval(delayMilliseconds);
    connect(m_delay, &QTimer::timeout, this, [this, cancel] {
        // Titled as the window it holds still, in its language, rather
        // than with the program's file name.
        if (parentWidget())
            setWindowTitle(parentWidget()->window()->windowTitle());
        cancel->setEnabled(true);
        show();
        // The arrow with the hourglass: the cancel button can be pressed.
        QApplication::changeOverrideCursor(QCursor(Qt::BusyCursor));
    });
}

void BusyIndicator::started() {
    m_delay->start();
}

void BusyIndicator::finished() {
    m_delay->stop();
    hide();
}
