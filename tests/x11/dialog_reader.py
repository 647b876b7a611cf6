"""What a screen reader is told of a window shown modally, over AT-SPI: each
entry named is pressed, and the window it shows must be a dialog, whatever
its frame, so that the reader reads it whole as it opens; it is then closed
with Alt+F4 (typed with xdotool). The index itself is a frame.

usage: dialog_reader.py APPLICATION-NAME ENTRY...
Prints one line of what it found, beginning "dialogs:"; exits 1 with the
reason on a failure."""
import subprocess
import sys

from screen_reader import descendants, fail, shown_frames, started, wait_for


def main(name, entry_names):
    app, index = started(name)
    if index.getRoleName() != "frame":
        fail('the index reads as a "%s", expected a frame' % index.getRoleName())
    buttons = {n.name: n for n in descendants(index) if n.getRoleName() == "push button"}
    seen = []
    for entry_name in entry_names:
        if entry_name not in buttons:
            fail('the index offers no entry "%s"' % entry_name)
        buttons[entry_name].queryAction().doAction(0)
        shown = wait_for('pressing "%s" showed no window' % entry_name,
                         lambda: [f for f in shown_frames(app) if f != index])[0]
        if shown.getRoleName() != "dialog":
            fail('"%s", shown modally, reads as a "%s", not a dialog' % (shown.name, shown.getRoleName()))
        seen.append(shown.name)
        subprocess.run(["xdotool", "key", "alt+F4"], check=True)
        wait_for('"%s" did not close on Alt+F4' % shown.name, lambda: shown_frames(app) == [index])
    print("dialogs: %s" % ", ".join(seen))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
