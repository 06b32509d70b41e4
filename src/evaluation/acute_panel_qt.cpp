#include "evaluation/acute_panel_qt.h"

#include <QWidget>

QWidget* CreateAcutePanel(QWidget& form)
{
    auto* panel = new QWidget(&form);
    panel->setObjectName(QStringLiteral("P_Akut"));
    panel->hide();
    return panel;
}

void AcuteModeChanged(QWidget& form, bool ticked)
{
    if (auto* panel = form.findChild<QWidget*>(QStringLiteral("P_Akut"))) panel->setVisible(ticked);
}
