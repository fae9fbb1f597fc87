#pragma once

class DialogFrame;
class QVBoxLayout;

// A part of a dialog's content that may be longer than the window has room for (a list of
// differences, a plan's changes): it asks for its whole height, and where the host gives the
// dialog less it shows what fits and scrolls, so no line in it is squeezed below its text's
// height and the title and buttons stay in view. While it scrolls it is a Tab stop of its own,
// scrolled by the arrow and page keys (a control in it that Tab reaches is scrolled into view);
// a screen reader reads its lines with the rest of the dialog. Added to the dialog's content; what is added to the layout it gives goes inside
// (object name "scrolledContent").
QVBoxLayout *addScrolledContent(DialogFrame &dialog);
