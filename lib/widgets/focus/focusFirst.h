#pragma once

class QWidget;

// Gives the keyboard focus to the first control inside `container` that Tab would reach.
void focusFirstControl(QWidget *container);
