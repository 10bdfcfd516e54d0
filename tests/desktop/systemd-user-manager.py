#!/usr/bin/python3
"""The calls of systemd's user manager that GNOME Shell makes, answered on the
session bus as the manager answers them, for a desktop that has no user manager.

  systemd-user-manager.py UNIT...

The units named are the session's loaded units. GetUnit gives a loaded unit's
object path, and NoSuchUnit for any other; StartUnit and StopUnit queue a job
on a loaded unit, answer with the job's path, and then announce that job done
with JobRemoved, which the shell waits for. The name is taken once the
manager's interface is exported, so a client that finds the name finds it
answering."""

import sys

from gi.repository import Gio, GLib

MANAGER_XML = """
<node>
  <interface name="org.freedesktop.systemd1.Manager">
    <method name="GetUnit">
      <arg type="s" name="name" direction="in"/>
      <arg type="o" name="unit" direction="out"/>
    </method>
    <method name="StartUnit">
      <arg type="s" name="name" direction="in"/>
      <arg type="s" name="mode" direction="in"/>
      <arg type="o" name="job" direction="out"/>
    </method>
    <method name="StopUnit">
      <arg type="s" name="name" direction="in"/>
      <arg type="s" name="mode" direction="in"/>
      <arg type="o" name="job" direction="out"/>
    </method>
    <signal name="JobRemoved">
      <arg type="u" name="id"/>
      <arg type="o" name="job"/>
      <arg type="s" name="unit"/>
      <arg type="s" name="result"/>
    </signal>
  </interface>
</node>
"""
MANAGER_PATH = "/org/freedesktop/systemd1"
MANAGER_INTERFACE = "org.freedesktop.systemd1.Manager"
JOB_MODES = {"replace", "fail", "isolate", "ignore-dependencies", "ignore-requirements",
             "flush", "triggering", "restart-dependencies", "replace-irreversibly"}


def escaped(name):
    """A unit name as one element of an object path, as systemd escapes it:
    letters and digits kept, every other byte as _ and its two hex digits."""
    return "".join(chr(b) if chr(b).isascii() and chr(b).isalnum() else f"_{b:02x}"
                   for b in name.encode())


class Manager:
    def __init__(self, units):
        self.units = set(units)
        self.last_job = 0

    def call(self, connection, sender, path, interface, method, args, invocation):
        name = args.unpack()[0]
        # Its log shows what the session asked for, as the manager's journal would.
        print(f"systemd-user-manager: {method}{args.unpack()} from {sender}", file=sys.stderr, flush=True)
        if name not in self.units:
            verb = "loaded" if method == "GetUnit" else "found"
            invocation.return_dbus_error("org.freedesktop.systemd1.NoSuchUnit",
                                         f"Unit {name} not {verb}.")
            return
        if method == "GetUnit":
            invocation.return_value(GLib.Variant("(o)", (f"{MANAGER_PATH}/unit/{escaped(name)}",)))
            return
        mode = args.unpack()[1]
        if mode not in JOB_MODES:
            invocation.return_dbus_error("org.freedesktop.DBus.Error.InvalidArgs",
                                         f"Job mode {mode} invalid.")
            return
        self.last_job += 1
        job = f"{MANAGER_PATH}/job/{self.last_job}"
        invocation.return_value(GLib.Variant("(o)", (job,)))
        # The answer goes out first, as the manager's does: a job is removed
        # once it has run, never before its caller has its path.
        connection.emit_signal(None, MANAGER_PATH, MANAGER_INTERFACE, "JobRemoved",
                               GLib.Variant("(uoss)", (self.last_job, job, name, "done")))


def main():
    manager = Manager(sys.argv[1:])
    loop = GLib.MainLoop()
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    interface = Gio.DBusNodeInfo.new_for_xml(MANAGER_XML).interfaces[0]
    bus.register_object(MANAGER_PATH, interface, manager.call, None, None)

    lost = []

    def name_lost(*_):
        print("systemd-user-manager: org.freedesktop.systemd1 is not ours", file=sys.stderr)
        lost.append(True)
        loop.quit()

    Gio.bus_own_name_on_connection(bus, "org.freedesktop.systemd1",
                                   Gio.BusNameOwnerFlags.DO_NOT_QUEUE, None, name_lost)
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, 15, loop.quit)
    loop.run()
    return 1 if lost else 0


if __name__ == "__main__":
    sys.exit(main())
