#!/usr/bin/python3
"""A desktop with a real screen reader, for tests that listen to the game.

Everything runs in a folder of its own, as the user running the test, with
no display and no sound card: an X server (Xvfb), a session bus, openbox,
the accessibility bus (at-spi) switched on, speech-dispatcher, Orca and the
game, all ended with the desktop. Speech-dispatcher speaks through a module
that writes each text it is given to a file instead of a sound card: the
file holds what any client spoke, Orca or the game itself.

    with Desktop(work, "ja") as desktop:
        desktop.start_game(game_folder)
        desktop.speech.expect(r"^GO プッシュボタン")  # waits until it is spoken
        desktop.press("Return")
        desktop.speech.expect(r"^答え テキスト")
        lines = desktop.flat_review()              # Orca's flat review, line by line

A step waits for speech that matches, with a time limit; nothing waits a
fixed time. Speech is searched only after the last match (or the last
`speech.skip()`), so each step hears what came after the step before.
"""
import os
import random
import re
import signal
import socket
import subprocess
import time
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
SYSTEM_PYTHON = "/usr/bin/python3"


class Failure(Exception):
    """A step did not happen as expected; the message says what was heard."""


def wait_until(what, test, timeout, poll=0.05):
    """Calls test() until it returns something true, which is returned."""
    end = time.monotonic() + timeout
    while True:
        result = test()
        if result:
            return result
        if time.monotonic() > end:
            raise Failure("%s: not within %g s" % (what, timeout))
        time.sleep(poll)


def folded(text):
    """Full-width letters and marks as plain ones (！ as !): speech passes
    either, and speech-dispatcher changes some on the way."""
    return unicodedata.normalize("NFKC", text)


# The languages the desktop can speak: the locale Orca and the game start in.
LOCALES = {"ja": "ja_JP.UTF-8", "en": "en_US.UTF-8"}


def system_locales():
    try:
        return subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    except OSError:
        return []


def prepare_locale(language, folder):
    """The environment for a locale, made in `folder` when the system lacks it.

    Orca speaks its own words (roles, states) in the desktop's language only
    when its locale exists; a machine need not have generated it."""
    name = LOCALES[language]
    env = {"LANG": name, "LANGUAGE": language}
    known = [locale.lower().replace("-", "") for locale in system_locales()]
    if name.lower().replace("-", "") in known:
        return env
    os.makedirs(folder, exist_ok=True)
    if not os.path.isdir(os.path.join(folder, name)):
        source, charmap = name.split(".")
        made = subprocess.run(["localedef", "-i", source, "-f", charmap, os.path.join(folder, name)],
                              capture_output=True, text=True)
        # localedef warns about some locales and still makes them.
        if not os.path.isfile(os.path.join(folder, name, "LC_CTYPE")):
            raise Failure("localedef could not make %s: %s" % (name, made.stderr))
    env["LOCPATH"] = folder
    return env


class Speech:
    """What was spoken, read from the file that speech-dispatcher writes."""

    def __init__(self, path, orca_log):
        self.path = path
        self.orca_log = orca_log
        self.heard_to = 0  # characters of the file already matched or skipped

    def all(self):
        """Everything spoken, one text a line, folded (see folded())."""
        try:
            with open(self.path, encoding="utf-8", errors="replace") as spoken:
                return folded(spoken.read())
        except FileNotFoundError:
            return ""

    def new(self):
        return self.all()[self.heard_to:]

    def skip(self):
        """Forgets what was spoken so far: the next expect hears only newer speech."""
        self.heard_to = len(self.all())

    def expect(self, pattern, timeout=20):
        """Waits until speech after the last step matches `pattern` (a regular
        expression over the utterances, one a line); returns the match and
        moves past it."""
        regex = re.compile(pattern, re.MULTILINE)

        def found():
            text = self.all()
            return regex.search(text, self.heard_to)

        try:
            match = wait_until("speech matching %r" % pattern, found, timeout)
        except Failure as failure:
            raise Failure("%s\nspoken since the last step:\n%s\n%s" % (failure, self.new(), self.orca_said()))
        self.heard_to = match.end()
        return match

    def next_utterance(self, timeout=20):
        """Waits for the next whole utterance after the last step and moves past it."""
        def complete():
            text = self.all()
            end = text.find("\n", self.heard_to)
            return end + 1 if end >= 0 else None

        try:
            end = wait_until("an utterance", complete, timeout)
        except Failure as failure:
            raise Failure("%s\n%s" % (failure, self.orca_said()))
        said = self.all()[self.heard_to:end - 1]
        self.heard_to = end
        return said

    def orca_said(self, lines=15):
        """The last texts Orca's debug file says it sent to speech."""
        try:
            with open(self.orca_log, encoding="utf-8", errors="replace") as log:
                said = [line.rstrip("\n") for line in log if "SPEECH OUTPUT" in line]
        except FileNotFoundError:
            return "(no debug file from Orca)"
        return "Orca's debug file, last speech:\n" + "\n".join(said[-lines:])


class Desktop:
    """An X server, buses, a window manager, speech and Orca, in `work`."""

    def __init__(self, work, language, size="1024x768", orca_settings=None, screen_reader=True):
        self.work = work
        self.language = language
        self.size = size
        self.processes = []  # (name, Popen), ended in reverse order
        self.env = {}
        self.speech = Speech(os.path.join(work, "spoken.txt"), os.path.join(work, "orca-debug.txt"))
        self.orca_settings = orca_settings or {}
        self.screen_reader = screen_reader  # without it, the desktop has no Orca

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exception):
        self.stop()

    # ---- starting ----

    def start(self):
        self._home()
        self._x_server()
        self._session_bus()
        self._window_manager()
        self._accessibility_bus()
        self._speech_dispatcher()
        if self.screen_reader:
            self._orca()

    def _spawn(self, name, command, **options):
        log = open(os.path.join(self.work, name + ".log"), "w")
        process = subprocess.Popen(command, env=self.env, stdout=options.pop("stdout", log), stderr=log,
                                   stdin=subprocess.DEVNULL, start_new_session=True, **options)
        log.close()
        self.processes.append((name, process))
        return process

    def _alive(self, name, process):
        if process.poll() is not None:
            raise Failure("%s ended with %s:\n%s" % (name, process.returncode, self.log(name)))
        return True

    def log(self, name):
        try:
            with open(os.path.join(self.work, name + ".log"), errors="replace") as log:
                return log.read()[-3000:]
        except FileNotFoundError:
            return ""

    def _home(self):
        home = os.path.join(self.work, "home")
        runtime = os.path.join(self.work, "run")
        for folder in (home, runtime):
            os.makedirs(folder, mode=0o700, exist_ok=True)
        self.env = {
            "PATH": "/usr/local/bin:/usr/bin:/bin",
            "HOME": home,
            "USER": os.environ.get("USER", "tester"),
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            # No dconf service is needed: settings stay in memory.
            "GSETTINGS_BACKEND": "memory",
        }
        self.env.update(prepare_locale(self.language, os.path.join(self.work, "locales")))
        # No sound card: whatever opens the default ALSA device plays into nothing.
        with open(os.path.join(home, ".asoundrc"), "w") as asound:
            asound.write("pcm.!default { type null }\n")

    def _x_server(self):
        # A number of its own: Xvfb takes a display's lock file or stops, and
        # the lock file names the server that holds it. (With -displayfd it
        # takes no lock, and servers started at the same moment may be told
        # the same number.)
        for attempt in range(20):
            number = str(random.randrange(100, 30000))
            # -noreset: the server would start afresh each time its last
            # client leaves, and refuse the next one meanwhile.
            server = self._spawn("xvfb", ["Xvfb", ":" + number, "-screen", "0", self.size + "x24",
                                          "-nolisten", "tcp", "-noreset"])
            if wait_until("Xvfb to take a display", lambda: server.poll() is not None
                          or self._holds_display(server, number), 20) and server.poll() is None:
                break
            self._end(self.processes.pop())
        else:
            raise Failure("Xvfb did not start:\n" + self.log("xvfb"))
        self.env["DISPLAY"] = ":" + number
        # The lock is taken before the server serves.
        wait_until("the X server to accept", lambda: self._alive("xvfb", server) and subprocess.run(
            ["xdpyinfo"], env=self.env, capture_output=True).returncode == 0, 20)

    @staticmethod
    def _holds_display(server, number):
        try:
            with open("/tmp/.X%s-lock" % number) as lock:
                return lock.read().strip() == str(server.pid)
        except OSError:
            return False

    def _session_bus(self):
        bus = self._spawn("session-bus", ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          stdout=subprocess.PIPE, text=True)
        address = bus.stdout.readline().strip()
        if not address:
            raise Failure("the session bus did not start:\n" + self.log("session-bus"))
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _window_manager(self):
        process = self._spawn("openbox", ["openbox", "--sm-disable"])

        def managing():
            self._alive("openbox", process)
            answer = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                    capture_output=True, text=True).stdout
            return "window id" in answer

        wait_until("openbox to manage the screen", managing, 20)

    def bus_call(self, *arguments):
        return subprocess.run(["dbus-send", "--session", "--print-reply", *arguments], env=self.env,
                              capture_output=True, text=True)

    def _accessibility_bus(self):
        process = self._spawn("at-spi-bus", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])

        def owned():
            self._alive("at-spi-bus", process)
            reply = self.bus_call("--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus")
            return "boolean true" in reply.stdout

        wait_until("the accessibility bus", owned, 20)
        # What a desktop with a screen reader says: accessibility is on.
        for name in ("IsEnabled", "ScreenReaderEnabled"):
            set_on = self.bus_call("--dest=org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                                   "string:org.a11y.Status", "string:" + name, "variant:boolean:true")
            if set_on.returncode != 0:
                raise Failure("cannot switch on %s: %s" % (name, set_on.stderr))
        wait_until("the accessibility bus's address", lambda: "unix:" in self.bus_call(
            "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress").stdout, 20)

    def _speech_dispatcher(self):
        config = os.path.join(self.work, "speechd")
        os.makedirs(os.path.join(config, "modules"), exist_ok=True)
        spoken = self.speech.path
        open(spoken, "w").close()
        # One line for each text, whatever its language. The module cuts a
        # text at a delimiter followed by a space, and at a length: a
        # backquote, which nothing here says, and any length.
        with open(os.path.join(config, "modules", "capture.conf"), "w") as module:
            module.write('GenericExecuteSynth "(printf %%s \\\'$DATA\\\'; echo) >> %s"\n' % spoken)
            module.write("GenericMaxChunkLength 100000\n")
            module.write('GenericDelimiters "`"\n')
            for language in ("ja", "en", "en-us", "en-gb"):
                module.write('GenericLanguage "%s" "%s" "utf-8"\n' % (language, language))
                module.write('AddVoice "%s" "MALE1" "%s"\n' % (language, language))
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write('AddModule "capture" "sd_generic" "%s"\n' % os.path.join(config, "modules", "capture.conf"))
            conf.write('DefaultModule capture\n')
            conf.write('LanguageDefaultModule "ja" "capture"\nLanguageDefaultModule "en" "capture"\n')
            conf.write('AudioOutputMethod "alsa"\n')
            conf.write('LogLevel 3\n')
        socket_path = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        os.makedirs(os.path.dirname(socket_path), exist_ok=True)
        os.makedirs(os.path.join(self.work, "speechd-logs"), exist_ok=True)
        process = self._spawn("speech-dispatcher", [
            "speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
            "--socket-path", socket_path, "--log-dir", os.path.join(self.work, "speechd-logs"),
            "--pid-file", os.path.join(self.work, "speechd.pid")])
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket_path

        def accepts():
            self._alive("speech-dispatcher", process)
            with socket.socket(socket.AF_UNIX) as client:
                try:
                    client.connect(socket_path)
                    return True
                except OSError:
                    return False

        wait_until("speech-dispatcher to accept", accepts, 20)

    def _orca(self):
        settings = os.path.join(self.env["XDG_DATA_HOME"], "orca")
        os.makedirs(settings, exist_ok=True)
        # No braille display: Orca would look for one at every focus change.
        # No key echo: the keys are the test's own steps, and their names
        # spoken late would mingle with what the steps wait for.
        command = [SYSTEM_PYTHON, os.path.join(HERE, "run_orca.py"), "--debug-file=" + self.speech.orca_log,
                   "--disable=braille,key-echo"]
        for name, value in self.orca_settings.items():
            command += ["--enable" if value else "--disable", name]
        process = self._spawn("orca", command)

        # Orca says it has started once it listens to the desktop.
        def started():
            self._alive("orca", process)
            return self.speech.all().strip()

        wait_until("Orca to speak", started, 60)
        self.speech.skip()

    # ---- the game ----

    def start_game(self, folder, program="kotobamazeccha", extra_env=None):
        """Runs the game copied to `folder` (its files beside it, as a player
        unpacks it) in the desktop's language; returns its process."""
        env = dict(self.env)
        env.update({
            "QT_QPA_PLATFORM": "xcb",
            "QT_ACCESSIBILITY": "1",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "SDL_AUDIODRIVER": "dummy",
        })
        env.update(extra_env or {})
        log = open(os.path.join(self.work, "game.log"), "a")
        process = subprocess.Popen([os.path.join(folder, program)], cwd=folder, env=env, stdout=log, stderr=log,
                                   stdin=subprocess.DEVNULL, start_new_session=True)
        log.close()
        self.processes.append(("game", process))
        return process

    def wait_for_game_end(self, timeout=20):
        """Waits until the game's process has ended, and says how it ended."""
        game = next(process for name, process in reversed(self.processes) if name == "game")
        try:
            return game.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure("the game did not end within %g s" % timeout)

    # ---- the keyboard ----

    def press(self, *keys):
        """Presses keys one after another, as xdotool names them ("F10",
        "alt+g", "Return", "KP_Up" for the keypad's 8 with Num Lock off)."""
        subprocess.run(["xdotool", "key", "--delay", "80", *keys], env=self.env, check=True)

    def type(self, text):
        """Types plain ASCII text key by key."""
        subprocess.run(["xdotool", "type", "--delay", "60", text], env=self.env, check=True)

    # ---- Orca's commands ----

    def flat_review(self, most=60):
        """Reads the active window with Orca's flat review from its first line
        to its last (keypad keys of Orca's desktop layout, Insert as Orca's
        key); returns the lines as spoken."""
        self.speech.skip()
        self.press("Insert+KP_Page_Up")  # the last line
        last = self.speech.next_utterance()
        # Said twice in a row it is the line, not the end of earlier speech.
        # (The same key pressed again soon after spells the line out.)
        for attempt in range(most):
            self.press("KP_Home")  # the line before
            self.speech.next_utterance()
            self.press("KP_Page_Up")  # the last line again
            again = self.speech.next_utterance()
            if again == last:
                break
            last = again
        else:
            raise Failure("flat review's last line was never said twice in a row")
        self.press("Insert+KP_Home")  # the first line
        lines = [self.speech.next_utterance()]
        while lines[-1] != last:
            if len(lines) > most:
                raise Failure("flat review found no end:\n" + "\n".join(lines))
            self.press("KP_Page_Up")  # the next line
            try:
                lines.append(self.speech.next_utterance())
            except Failure as failure:
                raise Failure("flat review stopped before its last line %r; it read:\n%s\n%s"
                              % (last, "\n".join(lines), failure))
        return lines

    # ---- ending ----

    def stop(self):
        while self.processes:
            self._end(self.processes.pop())

    @staticmethod
    def _end(named):
        name, process = named
        if process.poll() is None:
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            # Orca may not end on SIGTERM.
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            process.wait()
