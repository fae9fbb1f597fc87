"""What the guest's kernel does with a USB serial port whose cable is pulled and plugged back,
through Debian's libserialport called as the program calls it (ctypes). The fake USB harness
copies these facts (tools/fakeusb; tst_e2e_connection checks them there):
- a pulled port that is still open: a blocking read gives 0 bytes and no error; a blocking
  write fails;
- plugged back while the old port is held, the device gets the next name (ttyACM1); plugged
  back once nobody holds it, the released name again (ttyACM0);
- a reply that the device sends while no process holds the port is not lost: it waits in the
  device's side and is read after the next open.
It also prints what it measured: the time of the read-settings reply, whether sp_open leaves
close-on-exec off, and whether flushing the input right after the open drops such a reply.

usage (guest_scenario.sh): ostrevan-fakeusb --gadget --events FIFO --control FIFO --port ...
                           -- python3 kernel_facts.py EVENTS_FIFO
"""

import ctypes
import fcntl
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from uiDriver import Events, Failure, check, control

SP_MODE_READ_WRITE = 3
SP_BUF_INPUT = 1
READ_SETTINGS = b"\x31"

sp = ctypes.CDLL("libserialport.so.0")
sp.sp_last_error_message.restype = ctypes.c_char_p


class Port:
    def __init__(self, name):
        self.handle = ctypes.c_void_p()
        check(sp.sp_get_port_by_name(("/dev/" + name).encode(), ctypes.byref(self.handle)) == 0,
              "libserialport knows /dev/" + name)
        check(sp.sp_open(self.handle, SP_MODE_READ_WRITE) == 0,
              "open /dev/%s: %s" % (name, sp.sp_last_error_message()))
        sp.sp_set_baudrate(self.handle, 9600)

    def descriptor(self):
        fd = ctypes.c_int(-1)
        sp.sp_get_port_handle(self.handle, ctypes.byref(fd))
        return fd.value

    def read(self, count, timeout_ms):
        buffer = ctypes.create_string_buffer(count)
        got = sp.sp_blocking_read(self.handle, buffer, count, timeout_ms)
        return got, buffer.raw[:max(got, 0)]

    def write(self, data, timeout_ms):
        return sp.sp_blocking_write(self.handle, data, len(data), timeout_ms)

    def close(self):
        sp.sp_close(self.handle)
        sp.sp_free_port(self.handle)


def plug(events, name):
    line = control(events, "plug " + name, "the plug", lambda l: l.startswith(name + " plugged as "))
    return line.split()[-1]


def main(events):
    port = Port("ttyACM0")
    cloexec = fcntl.fcntl(port.descriptor(), fcntl.F_GETFD) & fcntl.FD_CLOEXEC
    print("sp_open leaves FD_CLOEXEC", "on" if cloexec else "off")
    started = time.monotonic()
    check(port.write(READ_SETTINGS, 1000) == 1, "the read command goes out")
    # 157 bytes asked for, so the read ends when they are in, not at its time bound.
    got, _ = port.read(157, 1000)
    print("the read-settings reply: %d bytes, in %.0f ms" % (got, 1000 * (time.monotonic() - started)))
    check(got == 157, "157 bytes of reply, not %d" % got)
    got, _ = port.read(7, 100)
    check(got == 0, "nothing after the reply (%d bytes)" % got)

    control(events, "vanish ttyACM0", "ttyACM0 vanished")
    got, _ = port.read(16, 200)
    print("a blocking read of the pulled port gives", got)
    check(got == 0, "a read of the pulled port gives 0 bytes, no error (%d)" % got)
    wrote = port.write(READ_SETTINGS, 200)
    print("a blocking write to it gives %d (%s)" % (wrote, sp.sp_last_error_message().decode()))
    check(wrote < 0, "a write to the pulled port fails (%d)" % wrote)

    name = plug(events, "ttyACM0")
    print("plugged back while the old port is held:", name)
    check(name == "ttyACM1", "the next name while the old one is held, not " + name)
    port.close()
    control(events, "vanish %s" % name, "%s vanished" % name)
    again = plug(events, name)
    print("plugged back once nobody holds a port:", again)
    check(again == "ttyACM0", "the released name, not " + again)
    port = Port(again)
    check(port.write(READ_SETTINGS, 1000) == 1 and port.read(164, 1000)[0] == 157,
          "the device answers on its port again")
    port.close()

    # A reply that the device sends while no process holds the port.
    control(events, "behave ttyACM0 late", "ttyACM0 behaves late")
    port = Port("ttyACM0")
    check(port.write(READ_SETTINGS, 1000) == 1, "the read command goes out")
    port.close()
    events.wait_line("the late reply", lambda l: l == "ttyACM0 late-reply sent")
    control(events, "behave ttyACM0 normal", "ttyACM0 behaves normal")
    port = Port("ttyACM0")
    got, _ = port.read(157, 1000)
    print("a reply sent while nobody held the port, read after the next open: %d bytes" % got)
    check(got == 157, "the reply waits in the device for the next open (%d bytes)" % got)
    port.close()

    # The same, with the input flushed right after the open, before the read command.
    control(events, "behave ttyACM0 late", "ttyACM0 behaves late")
    asked = events.mark()
    port = Port("ttyACM0")
    check(port.write(READ_SETTINGS, 1000) == 1, "the read command goes out")
    port.close()
    events.wait_line("the second late reply", lambda l: l == "ttyACM0 late-reply sent",
                     since=asked)
    control(events, "behave ttyACM0 normal", "ttyACM0 behaves normal")
    port = Port("ttyACM0")
    sp.sp_flush(port.handle, SP_BUF_INPUT)
    check(port.write(READ_SETTINGS, 1000) == 1, "the read command goes out")
    got, _ = port.read(314, 1000)
    print("flushed at the open, then asked: %d bytes within 1 s (157: the old reply was flushed)" % got)
    port.close()
    print("passed: kernel-facts")


if __name__ == "__main__":
    events = Events(sys.argv[1])
    try:
        main(events)
    except Failure as failure:
        print("FAILED:", failure)
        print("the device's lines:", *events.lines, sep="\n  ")
        os.system("dmesg | tail -40; ps -eo pid,ppid,etimes,args; "
                  "for fd in /proc/[0-9]*/fd/*; do case $(readlink $fd) in *tty[AG]*) "
                  "echo $fd $(readlink $fd);; esac; done 2>/dev/null; "
                  "grep . /sys/bus/usb/devices/*/power/control "
                  "/sys/bus/usb/devices/*/power/runtime_status; "
                  "stty -F /dev/ttyGS0 -a; "
                  "for task in /proc/%d/task/*; do echo $task $(cat $task/comm) $(cat $task/wchan); "
                  "cat $task/stack; done" % os.getppid())
        sys.exit(1)
