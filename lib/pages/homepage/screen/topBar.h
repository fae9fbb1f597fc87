#pragma once

#include <QWidget>

struct WindowServices;

// The home screen's top bar: Undo and Redo (Ctrl+Z, Ctrl+Shift+Z), then the plan commands
// (Save plan... Ctrl+S, Open plan... Ctrl+O, Restore backup...), small outlined buttons on the
// dark bar. Each shortcut belongs to its button, so no dialog over the screen lets it through.
class TopBar : public QWidget
{
public:
    TopBar(WindowServices &services, QWidget *parent);
};
