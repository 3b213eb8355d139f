"""Drives the shipped program, with the real engine, as a person would.

usage: EndToEndTest.py BUILD_FOLDER HOME_URL EndToEnd.test_NAME
"""

import os
import signal
import sys
import unittest
from pathlib import Path
from urllib.parse import unquote, urlsplit

from PrivateDesktop import PrivateDesktop, enter_namespaces, wait_for
from SampleSite import BACKGROUND, PDF_COLOUR, SampleSite

BUILD, HOME_URL = Path(sys.argv[1]).resolve(), sys.argv[2]
ONDAVEL, PROBE = BUILD / "bin/Ondavel", BUILD / "bin/HostProbe"
HOME_PATH = urlsplit(HOME_URL).path or "/"

USER_AGENT = ("Mozilla/5.0 (iPhone; CPU iPhone OS 14_0 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
              "CriOS/85.0.4183.92 Mobile/15E148 Safari/604.1")
HOST_WITH_QUIRKS = "bugzilla.redhat.com"  # The engine has a user agent of its own for this one.
QUIET_SUCCESS = (0, "")


class EndToEnd(unittest.TestCase):
    def setUp(self):
        self.desktop = self.enterContext(PrivateDesktop())

    def serve(self, script="", **options):
        """Starts the site, whose pages run the script. It can call report(text)."""
        self.site = self.enterContext(SampleSite(self.desktop, HOME_URL, **options))
        self.site.extra_html = f"""<script>
            const report = text => fetch("/report?" + encodeURIComponent(text));
            {script}
        </script>"""

    def reports(self, count):
        """Waits until the site's pages have made this many reports."""
        def so_far():
            return [unquote(request.path.partition("?")[2]) for request in self.site.requests
                    if request.path.startswith("/report?")]

        wait_for(f"report {count}", lambda: len(so_far()) >= count)
        return so_far()

    def open(self, *command, **variables):
        """Starts the program and waits until it shows the site."""
        self.program = self.desktop.start(*(command or [ONDAVEL]), **variables)
        self.window = self.desktop.wait_until_filled(BACKGROUND)

    def prelaunch(self, program):
        self.program = self.desktop.start(program, ONDAVEL_PRELAUNCH="1")
        wait_for("the instance", lambda: "app.ondavel.Site" in self.desktop.bus_names())

    def ask_to_end(self, signal_number):
        if signal_number:
            self.program.send_signal(signal_number)
        else:
            self.desktop.run("wmctrl", "-i", "-c", self.window)

    def close(self, signal_number=None):
        self.ask_to_end(signal_number)
        self.assertEqual(self.program.outcome(), QUIET_SUCCESS)
        wait_for("every process to end", lambda: not self.desktop.processes())
        wait_for("the window to go", lambda: not self.desktop.windows())

    def web_processes(self):
        return [pid for pid, name in self.desktop.processes().items() if name.startswith("WebKitWebProc")]

    def open_on_an_error_text(self):
        self.program = self.desktop.start(ONDAVEL)
        self.window = self.desktop.wait_until_filled("#ffffff")
        left, top, width, _ = self.desktop.area(self.window)
        wait_for("a line of text", lambda: min(self.desktop.screen.row(left, top + 18, width)) < 0x80)

    def open_print_dialog(self):
        self.desktop.run("xdotool", "key", "p")
        wait_for("the print dialog", lambda: "Print" in self.desktop.windows().values())

    def test_fills_its_window_with_the_site_and_gives_it_the_keyboard(self):
        self.serve("onkeydown = event => report(event.key);")
        self.open(ONDAVEL, "--help", "--display=:99", "https://other.test/",
                  WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS="1")
        self.assertEqual(list(self.desktop.windows().values()), ["Ondavel"])

        self.desktop.run("xdotool", "key", "k")
        self.assertEqual(self.reports(1), ["k"])

        for size in (800, 600), (250, 200):
            self.desktop.run("xdotool", "windowsize", self.window, *map(str, size))
            wait_for("the new size", lambda: self.desktop.area(self.window)[2:] == size)
            self.desktop.wait_until_filled(BACKGROUND)

        (engine,) = self.web_processes()
        self.assertNotEqual(os.readlink(f"/proc/{engine}/ns/mnt"), os.readlink("/proc/self/ns/mnt"), "no sandbox")
        self.close()

    def test_is_a_mobile_browser_to_every_host(self):
        self.serve(f"""
            report(navigator.userAgent).then(() => {{
                if (location.pathname != "/quirks") location = "https://{HOST_WITH_QUIRKS}/quirks";
            }});""", other_hosts=[HOST_WITH_QUIRKS])
        self.open()
        self.assertEqual(self.reports(2), [USER_AGENT] * 2)
        self.assertEqual(self.site.requests[0].path, HOME_PATH)
        self.assertEqual({request.headers["User-Agent"] for request in self.site.requests}, {USER_AGENT})

    def test_opens_only_web_links_for_a_new_window_and_in_its_own(self):
        self.serve("""
            document.write('<a href="/linked" target="_blank" style="position: fixed; inset: 0"></a>');
            onkeydown = event => { open(event.key == "b" ? "about:blank" : "/opened"); report("tried"); };
            onload = () => requestAnimationFrame(() => report(location.pathname));""")
        self.open()
        self.reports(1)
        self.desktop.run("xdotool", "key", "b")
        self.reports(2)
        self.desktop.run("xdotool", "mousemove", "--window", self.window, "100", "100", "click", "1")
        self.assertEqual(self.reports(3), [HOME_PATH, "tried", "/linked"])
        self.desktop.run("xdotool", "key", "o")
        wait_for("the script's window", lambda: "/opened" in self.reports(4))
        self.assertEqual(list(self.desktop.windows()), [self.window])

    def test_ignores_addresses_that_are_not_for_the_web(self):
        self.serve("""
            const add = (tag, properties) =>
                document.head.appendChild(Object.assign(document.createElement(tag), properties));
            const attempts = {
                l: () => add("a", {href: "mailto:someone@other.test"}).click(),
                f: () => add("form", {action: "tel:555"}).submit(),
                m: () => add("meta", {httpEquiv: "refresh", content: "0; url=someapp://open"}),
                s: () => location = "someapp://open"};
            onkeydown = ({key}) => {
                if (key == "r") return location = "/redirect?someapp://open";
                if (key == "k") return report(key);
                attempts[key]();
                // The frame loads once the attempt has been decided, and not at all if that goes ahead.
                setTimeout(() => add("iframe", {src: "data:,", onload: () => report(key)}));
            };""")
        self.open()
        for count, key in enumerate("lfms", start=1):
            self.desktop.run("xdotool", "key", key)
            self.reports(count)

        self.desktop.run("xdotool", "key", "r")
        wait_for("the redirection", lambda: self.site.requests_for("/redirect?someapp://open"))
        self.desktop.run("xdotool", "key", "k")
        self.assertEqual(self.reports(5), list("lfmsk"))
        self.desktop.wait_until_filled(BACKGROUND)
        self.assertEqual(len(self.site.requests_for(HOME_PATH)), 1)

    def test_shows_frames_that_a_page_makes_itself_and_pdfs(self):
        self.serve("""
            const page = name => `<script>parent.postMessage("${name}", "*")<\\/script>`;
            const frames = [{srcdoc: page("srcdoc")}, {src: "data:text/html," + page("data")},
                            {src: URL.createObjectURL(new Blob([page("blob")], {type: "text/html"}))}];
            for (const frame of frames) document.head.append(Object.assign(document.createElement("iframe"), frame));
            onmessage = event => report(event.data);
            onkeydown = () => location = "/document.pdf";""")
        self.open()
        self.assertCountEqual(self.reports(3), ["srcdoc", "data", "blob"])

        self.desktop.run("xdotool", "key", "p")
        left, top, width, height = self.desktop.area(self.window)
        wait_for("the PDF", lambda: self.desktop.screen.colour(left + width // 2, top + height // 2) == PDF_COLOUR)

    def test_tells_the_site_a_real_language(self):
        self.serve("report(navigator.language);")
        self.desktop.add_locale("de_DE.utf8")
        cases = ("C.UTF-8", "en-US"), ("C", "en-US"), ("de_DE.UTF-8", "de-DE")
        for run, (locale, language) in enumerate(cases, start=1):
            self.open(LANG=locale)
            self.assertEqual(self.reports(run)[-1], language, locale)
            self.assertEqual(self.site.requests_for(HOME_PATH)[-1].headers["Accept-Language"], language, locale)
            self.close()

    def test_keeps_nothing_across_runs_that_signals_end(self):
        self.serve("""
            const found = document.cookie + localStorage.length;
            document.cookie = "visited=yes; max-age=3600";
            localStorage.visited = "yes";
            report(found);
            onkeydown = () => location = "/download";""")
        for run, signal_number in enumerate([signal.SIGTERM, signal.SIGINT], start=1):
            self.open()
            self.assertEqual(self.reports(run), ["0"] * run)
            self.desktop.run("xdotool", "key", "d")
            wait_for("the download to be refused", lambda: self.site.abandoned_downloads == run)
            self.close(signal_number)
        self.assertEqual([path for path in self.desktop.home.rglob("*") if path.is_file()], [])

    def test_waits_when_prelaunched_and_hands_later_starts_to_the_running_instance(self):
        self.serve("onkeydown = event => report(event.key);")
        self.prelaunch(ONDAVEL)
        self.assertEqual(self.desktop.start(ONDAVEL, ONDAVEL_PRELAUNCH="1").outcome(), QUIET_SUCCESS)
        self.assertEqual((self.desktop.windows(), self.site.requests, self.web_processes()), ({}, [], []))

        self.assertEqual(self.desktop.start(ONDAVEL).outcome(), QUIET_SUCCESS)
        self.window = self.desktop.wait_until_filled(BACKGROUND)

        self.desktop.start(PROBE)
        wait_for("another application to cover the window",
                 lambda: self.desktop.active_window() not in (self.window, None))
        self.assertEqual(self.desktop.start(ONDAVEL).outcome(), QUIET_SUCCESS)
        wait_for("the window to be raised", lambda: self.desktop.active_window() == self.window)

        self.desktop.run("xdotool", "key", "k")
        self.reports(1)
        self.assertEqual(len(self.site.requests_for(HOME_PATH)), 1)

    def test_tells_the_application_of_launches_and_sizes(self):
        probe = self.desktop.start(PROBE, ONDAVEL_PRELAUNCH="1", ONDAVEL_LAUNCH_ARGUMENTS="early")
        probe.wait_for_line("prelaunch: early")
        self.desktop.start(PROBE, ONDAVEL_PRELAUNCH="0", ONDAVEL_LAUNCH_ARGUMENTS=b"--\xc3\xa4: \xff")
        probe.wait_for_line("launch: --ä: \ufffd")
        self.desktop.run("xdotool", "windowsize", self.desktop.only_window(), "640", "480")
        probe.wait_for_line("640x480")

    def test_suspends_the_application_and_waits_for_its_deferral(self):
        for signal_number in None, signal.SIGTERM, signal.SIGINT:
            self.program = self.desktop.start(PROBE)
            self.window = self.desktop.only_window()
            self.ask_to_end(signal_number)
            self.program.wait_for_line("suspending")

            self.desktop.start(PROBE, ONDAVEL_LAUNCH_ARGUMENTS="complete")
            self.program.wait_for_line("launch: complete")
            self.assertEqual(self.program.outcome()[0], 0)
            wait_for("the window to go", lambda: not self.desktop.windows())

    def test_ends_while_the_print_dialog_is_open(self):
        self.serve("onkeydown = () => print();")
        for signal_number in signal.SIGTERM, signal.SIGINT, None:
            self.open()
            self.open_print_dialog()
            self.close(signal_number)

    def test_runs_without_a_session_bus(self):
        self.serve()
        # GLib would start a bus of its own if it found dbus-launch.
        no_bus = {"DBUS_SESSION_BUS_ADDRESS": None, "PATH": self.desktop.home}
        self.open(**no_bus)
        self.close()

        # A run with the bus leaves the accessibility bus announced on the display, for the next one to find.
        self.open()
        self.close()
        self.open(**no_bus)
        self.close()

    def test_stays_open_when_the_site_is_unreachable(self):
        self.open_on_an_error_text()
        self.close()

    def test_sends_nothing_to_a_site_with_an_untrusted_certificate(self):
        self.serve(trusted=False)
        self.open_on_an_error_text()
        wait_for("the refused handshake", lambda: self.site.failed_handshakes)
        self.assertEqual(self.site.requests, [])
        self.close()

    def test_reloads_after_the_engine_dies_until_that_keeps_happening(self):
        self.serve("""
            location.pathname == "/deep" ? report("loaded") : location = "/deep";
            onkeydown = () => print();""")
        self.open()
        for load in range(1, 5):
            self.reports(load)
            if load == 4:
                self.open_print_dialog()  # Which must not hold up the error.
            (engine,) = self.web_processes()
            os.kill(engine, signal.SIGKILL)
        self.assertEqual(self.program.outcome(), (1, "Ondavel: The web engine's process keeps dying\n"))
        self.assertEqual(len(self.site.requests_for(HOME_PATH)), 1)

    def test_runs_from_its_launcher_entry_and_from_a_moved_tree_unless_that_is_damaged(self):
        self.serve()
        installed, moved = self.desktop.folder / "a $odd prefix", self.desktop.folder / "moved"
        self.desktop.run("cmake", "--install", BUILD, "--prefix", installed)
        self.open("gio", "launch", installed / "share/applications/ondavel.desktop")
        self.close()

        installed.rename(moved)
        self.open(moved / "bin/Ondavel")
        self.close()

        program, markup = moved / "bin/Ondavel", moved / "share/ondavel/MainPage.xaml"
        failure = f"Ondavel: Failed to load Page Ondavel.MainPage\n  because: Cannot load {markup}\n  because: "
        markup.write_text("<Frame/>")
        self.assertEqual(self.desktop.start(program).outcome(), (1, failure + "The root is <Frame>, not <Page>\n"))

        markup.unlink()
        self.prelaunch(program)
        self.assertEqual(self.desktop.start(program).outcome(),
                         (1, "Ondavel: The launch failed in the running instance\n"))
        self.assertEqual(self.program.outcome(), (1, failure + "No such file or directory\n"))

    def test_says_so_when_there_is_no_display(self):
        self.assertEqual(self.desktop.start(ONDAVEL, DISPLAY=None).outcome(), (1, "Ondavel: Cannot open a display\n"))


if __name__ == "__main__":
    enter_namespaces()
    unittest.main(argv=[sys.argv[0], *sys.argv[3:]])
