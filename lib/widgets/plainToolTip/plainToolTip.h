#pragma once

class QString;
class QWidget;

// Has `widget` show its tooltip as the plain text it holds. Qt draws a tooltip that looks like
// markup as markup: a step named after the file "<h1>TEAM.altplan" would show as a heading. The
// widget's toolTip() stays the plain text, as assistive technology and tests read it.
void showToolTipPlainly(QWidget *widget);

// The text a tooltip is given so that it shows `plain` as written.
QString plainToolTipText(const QString &plain);
