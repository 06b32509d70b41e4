// The acute-mode panel of the evaluation window: "P_Akut" with its labels,
// the period edits, the difference box and the chart of the appointment
// ratings.  It lies over the tests and anamnesis areas and is shown while
// "AKUT" is ticked.
#pragma once

struct TAcuteChart;
class QWidget;

// Creates the panel with its controls as a hidden child of the form, at its
// place on the window.  Called once when the form is built.
QWidget* CreateAcutePanel(QWidget& form);

// "AKUT" ticked or unticked: shows the panel in place of the tests and
// anamnesis areas and draws the chart of the open interview's period, or
// brings the areas back.
void AcuteModeChanged(QWidget& form, bool ticked);

// Clears the chart and draws the open case's appointments of the period
// start <= position < end, in the difference view while "ipsativ" is ticked.
void ShowAcuteMode(QWidget& form, double start, double end);

// What the chart on the panel shows: the model of the last drawing.
const TAcuteChart& ShownAcuteChart();
