"""Talks to zarventhal-world as a client that shares no code with it. The argument is the build folder."""
import base64
import hashlib
import http.client
import http.cookiejar
import itertools
import json
import os
import pathlib
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import unittest
import urllib.error
import urllib.parse
import urllib.request
import xmlrpc.client

BUILD = pathlib.Path(sys.argv.pop(1))
PROGRAM = BUILD / "zarventhal-world"
KILLER = BUILD / "kill-at-log-write.so"
CREDENTIALS = "kelvornpublishing:open-sesame"
PASSWORD = "correct horse"
NIL = "00000000-0000-0000-0000-000000000000"
OWN_TOKEN = object()


class Refused(Exception):
    pass


class Server:
    """With `kill_at_write`, the server is killed at that write to its database's log after `armed_by` exists.
    `passwords` are further variables of its environment."""

    def __init__(self, folder, kill_at_write=None, armed_by=None, passwords=None, stderr=None):
        environment = {**os.environ, "ZARVENTHAL_WORLD_PASSWORD": CREDENTIALS.split(":")[1], **(passwords or {})}
        if kill_at_write:
            environment |= {
                "LD_PRELOAD": str(KILLER),
                "ZARVENTHAL_KILL_AT_WRITE": str(kill_at_write),
                "ZARVENTHAL_KILL_ARMED_BY": str(armed_by),
                # The sanitizers' runtime would insist on being loaded first.
                "ASAN_OPTIONS": os.environ.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0",
            }
        self.process = subprocess.Popen(
            [PROGRAM, "--data", folder, "--chat-moderator", "Mia@example.org"],
            stdout=subprocess.PIPE,
            stderr=stderr,
            text=True,
            env=environment,
        )
        self.url = self.process.stdout.readline().removeprefix("lobby ").strip()
        self.push_port = int(self.process.stdout.readline().removeprefix("push "))
        self.store_url = self.process.stdout.readline().removeprefix("store ").strip()
        self.lobby = xmlrpc.client.ServerProxy(self.url + "/api/xml-rpc/mobile/1.2", allow_none=True).mobile

    def stop(self):
        self.process.terminate()
        self.process.stdout.close()
        return self.process.wait(30)


class Player:
    def __init__(self, server, session, world="classic"):
        self.url = f"{server.url}/{world}/web/rpc/flash.php"
        self.cookies = http.cookiejar.CookieJar()
        self.opener = urllib.request.build_opener(
            urllib.request.ProxyHandler({}), urllib.request.HTTPCookieProcessor(self.cookies)
        )
        self.token = server.lobby.loginToGameWorld(world, session)
        self.id = self.call("Account.isLoggedIn", self.token)

    def call(self, function, *parameters, digest=None, credentials=CREDENTIALS):
        interface, method = function.split(".")
        digest = digest or hashlib.md5(json.dumps(parameters).encode()).hexdigest()
        request = urllib.request.Request(
            f"{self.url}?interface={interface}Interface&method={method}",
            json.dumps({"client": 1, "checksum": -1, "parameters": parameters, "hash": digest}).encode(),
            {"Content-Type": "application/json", "Authorization": "Basic " + base64.b64encode(credentials.encode()).decode()},
        )
        with self.opener.open(request, timeout=60) as reply:
            answer = json.load(reply)
        body = answer["Body"]
        if isinstance(body, dict) and {"type", "file", "message", "line", "number"} <= body.keys():
            raise Refused(body["number"])
        self.resources = json.loads(answer["Infos"].get("Resources", "{}"))
        return body

    def waggons(self):
        depot = next(holder for holder in self.call("Waggon.getWaggons") if holder["TrainId"] == NIL)
        return {line["ResourceId"]: line["Amount"] for line in depot["Waggons"]}


class Chat:
    def __init__(self, server, user_id, token):
        self.socket = socket.create_connection(("127.0.0.1", server.push_port), timeout=60)
        self.lines = self.socket.makefile("r", newline="\r\n")
        self.login = self.ask("LOGIN", userid=user_id, token=token, world="here")["errcode"]

    def send(self, command, **fields):
        self.socket.sendall(urllib.parse.quote(json.dumps({"command": command, **fields})).encode() + b"\r\n")

    def receive(self):
        text = re.sub(r"%u(\w{4})|%(\w\w)", lambda match: chr(int(match[1] or match[2], 16)), self.lines.readline())
        return json.loads(text.encode("utf-16", "surrogatepass").decode("utf-16"))

    def ask(self, command, **fields):
        self.send(command, **fields)
        return self.receive()

    def close(self):
        self.lines.close()
        self.socket.close()


class ProtocolTest(unittest.TestCase):
    def setUp(self):
        self.folder = self.enterContext(tempfile.TemporaryDirectory())
        self.database = pathlib.Path(self.folder) / "world.sqlite"
        self.server = Server(self.folder)
        self.addCleanup(lambda: self.server.stop())

    def new_player(self, name, world="classic"):
        lobby = self.server.lobby
        if world == "classic":
            session = lobby.createAccount(f"{name}@example.org", PASSWORD, "android", "device", "EN", "", None)
        else:
            session = lobby.login(f"{name}@example.org", PASSWORD, "android", "device")
        self.assert_fault(5301, lobby.loginToGameWorld, world, session)
        lobby.createAvatar(world, {}, session, "")
        player = Player(self.server, session, world)
        self.assertIsNone(player.call("Account.getAccount", player.id))
        player.call("Account.createAccount", name)
        self.assertIsNone(player.call("Depot.getPlayerInfo"))
        player.call("Depot.register", player.call("Location.getAllTowns")[0]["Id"])
        player.call("Tutorial.cancelTutorial")
        return player

    def sign_in(self, name, world="classic"):
        session = self.server.lobby.login(f"{name}@example.org", PASSWORD, "android", "device")
        return Player(self.server, session, world)

    def new_chat(self, player, token=OWN_TOKEN):
        chat = Chat(self.server, player.id, player.token if token is OWN_TOKEN else token)
        self.addCleanup(chat.close)
        return chat

    def assert_fault(self, code, method, *parameters):
        with self.assertRaises(xmlrpc.client.Fault) as caught:
            method(*parameters)
        self.assertEqual(caught.exception.faultCode, code)

    def assert_refused(self, number, player, *call, **options):
        with self.assertRaises(Refused) as caught:
            player.call(*call, **options)
        self.assertEqual(caught.exception.args[0], number)

    def assert_start_fails(self, message):
        before = self.database.read_bytes()
        result = subprocess.run([PROGRAM, "--data", self.folder], capture_output=True, text=True, timeout=60)
        self.assertEqual(result.returncode, 1)
        self.assertIn(message, result.stderr)
        self.assertEqual(self.database.read_bytes(), before)

    def test_a_new_account_enters_a_world_and_reads_it(self):
        worlds = self.server.lobby.getGameWorlds()
        self.assertEqual([world["map"] for world in worlds], ["classic", "classic", "usa", "europe"])
        self.assertEqual((worlds[0]["supportedLanguages"], worlds[0]["isInMaintenance"]), ("ii-II", False))

        player = self.new_player("Åsa")
        self.assertEqual(player.call("Account.getAccount", player.id)["name"], "Åsa")
        self.assertEqual(player.call("ServerInfo.getInfo")["enabledResources"][-1], 49)
        self.assertEqual(player.call("Era.getEraInfos")["Era"], 0)
        home = player.call("Depot.getPlayerInfo")["StartPosition"]
        self.assertEqual([track["FromId"] for track in player.call("Rail.getForUser", player.id)], [home])
        self.assertIn("1", player.call("Location.getTownDetails", home)["Priorities"].values())
        rival = player.call("Account.getByName", "ada")[0]["ID"]
        association = player.call("Profile.getVCard", [rival])[rival]["corporationID"]
        self.assertEqual(player.call("Corporation.getVCard", [association])[0]["amountOfMember"], 4)
        self.assertTrue(player.call("Train.getTrainsOfUser", rival))
        self.assertGreater(player.resources["0"], 0)

        self.assertEqual(self.server.stop(), 0)
        for secret in PASSWORD, player.token:
            self.assertNotIn(secret.encode(), self.database.read_bytes())

    def test_a_game_servers_answer_comes_uncompressed_to_a_client_that_accepts_compression(self):
        player = self.new_player("plain")
        address = urllib.parse.urlsplit(player.url)
        connection = http.client.HTTPConnection(address.hostname, address.port, timeout=60)
        self.addCleanup(connection.close)
        cookies = "; ".join(f"{cookie.name}={cookie.value}" for cookie in player.cookies)
        body = json.dumps({"client": 1, "checksum": -1, "parameters": [], "hash": hashlib.md5(b"[]").hexdigest()})
        connection.request(
            "POST",
            f"{address.path}?interface=DepotInterface&method=getPlayerInfo",
            body,
            {
                "Content-Type": "application/json",
                "Accept-Encoding": "br, gzip, deflate",
                "Authorization": "Basic " + base64.b64encode(CREDENTIALS.encode()).decode(),
                "Cookie": cookies,
            },
        )
        reply = connection.getresponse()
        self.assertIsNone(reply.getheader("Content-Encoding"))
        self.assertIn("Body", json.loads(reply.read()))

    def test_a_guest_returns_and_becomes_a_full_account(self):
        lobby = self.server.lobby
        token = lobby.createInstantAccount("device")
        session = lobby.loginInstant(token, "android", "device")
        avatar = lobby.createAvatar("usa", {}, session, "")
        self.assert_fault(5421, lobby.upgradeAccount, session, "tiny", "android", "device", "guest@example.org", None)
        self.assert_fault(5201, lobby.login, "guest@example.org", "tiny", "android", "device")
        lobby.upgradeAccount(session, PASSWORD, "android", "device", "guest@example.org", None)
        self.assert_fault(5202, lobby.loginInstant, token, "android", "device")
        session = lobby.login("Guest@Example.org", PASSWORD, "android", "device")
        self.assertEqual([world["avatarId"] for world in lobby.getAvailableGameWorlds(session)], [avatar])

    def test_an_account_changes_its_sign_in_and_is_deleted(self):
        player = self.new_player("Anna")
        lobby = self.server.lobby
        session = lobby.login("anna@example.org", PASSWORD, "android", "device")
        self.assert_fault(5201, lobby.changePassword, session, "wrong", "new horse")
        self.assert_fault(5201, lobby.changeEmail, session, "ann@example.org", "wrong")
        lobby.changePassword(session, PASSWORD, "new horse")
        lobby.changeEmail(session, "ann@example.org", "new horse")
        self.assert_fault(5201, lobby.login, "ann@example.org", PASSWORD, "android", "device")
        lobby.deleteAccount(lobby.login("ann@example.org", "new horse", "android", "device"))
        self.assert_fault(5201, lobby.login, "ann@example.org", "new horse", "android", "device")
        self.assert_refused(21, player, "Waggon.getWaggons")

    def test_a_social_token_finds_its_own_account_only(self):
        lobby = self.server.lobby
        guest = lobby.createInstantAccount("device")
        avatar = lobby.createAvatar("speed", {}, guest, "")
        lobby.upgradeGoogle(guest, "token")
        self.assertEqual(lobby.getAvailableGameWorlds(lobby.loginGoogle("token"))[0]["avatarId"], avatar)
        self.assertEqual(lobby.getAvailableGameWorlds(lobby.loginFacebook("token")), [])

    def test_bad_input_is_refused_and_changes_nothing(self):
        player = self.new_player("Anna")
        lobby = self.server.lobby
        self.assert_fault(5201, lobby.login, "anna@example.org", "wrong", "android", "device")
        self.assert_fault(5411, lobby.createAccount, "anna@example.org", PASSWORD)
        self.assert_fault(5200, lobby.getAccountData, None)
        self.assert_fault(1000, lobby.login, 5)
        self.assert_fault(5412, lobby.sendPasswordResetCode, "nobody@example.org", "gb", "portal-gb")
        self.assertEqual(lobby.sendPasswordResetCode("anna@example.org", "gb", "portal-gb"), True)
        lobby.login("anna@example.org", PASSWORD, "android", "device")

        order = ("Waggon.buyWaggons", [{"type": 1, "amount": 1}])
        self.assert_refused(48, player, *order, digest="0" * 32)
        self.assert_refused(12, player, "Waggon.buyWaggons", [{"type": 1, "amount": -1}])
        with self.assertRaises(urllib.error.HTTPError):
            player.call(*order, credentials="kelvornpublishing:guess")
        self.assertEqual(player.call("Account.isLoggedIn", "Zarventhal"), "")
        again = self.sign_in("Anna")
        self.assert_refused(21, player, *order)
        player.cookies.clear()
        self.assert_refused(21, player, *order)
        self.assertEqual(again.waggons(), {})

    def test_the_store_and_the_receipt_service_admit_only_their_own_credentials(self):
        def store(server, user, password, action="owned", **fields):
            request = urllib.request.Request(
                f"{server.store_url}/{action}",
                json.dumps({"account": "device", **fields}).encode(),
                {"Authorization": "Basic " + base64.b64encode(f"{user}:{password}".encode()).decode()},
            )
            try:
                with urllib.request.build_opener(urllib.request.ProxyHandler({})).open(request, timeout=60) as reply:
                    return json.load(reply)
            except urllib.error.HTTPError as error:
                return error.code

        def receipts(server, user, password):
            host = urllib.parse.urlsplit(server.url).netloc
            url = f"http://{user}:{password}@{host}/xmlrpcapi/v2"
            try:
                return xmlrpc.client.ServerProxy(url).getProducts(22, 2)
            except xmlrpc.client.ProtocolError as error:
                return error.errcode

        self.server.stop()
        self.server = Server(self.folder, stderr=subprocess.PIPE)
        for user in "zarventhal", "":
            self.assertEqual(store(self.server, user, ""), 401)
            self.assertEqual(receipts(self.server, user, ""), 401)
        self.server.stop()
        warnings = self.server.process.stderr.read()
        self.server.process.stderr.close()
        self.assertIn("receipt service is closed", warnings)
        self.assertIn("store is closed", warnings)

        passwords = {"ZARVENTHAL_RECEIPT_PASSWORD": "receipt secret", "ZARVENTHAL_STORE_PASSWORD": "store secret"}
        self.server = Server(self.folder, passwords=passwords)
        packages = receipts(self.server, "zarventhal", "receipt secret")
        self.assertEqual(len(packages), 6)
        self.assertEqual(receipts(self.server, "zarventhal", "store secret"), 401)
        bought = store(self.server, "zarventhal", "store secret", "purchase", productId=packages[0]["packageId"])
        token = bought["purchase"]["purchaseToken"]
        # Another process that knows the device's account neither sees nor consumes its purchase.
        for user, password in ("zarventhal", ""), ("zarventhal", "receipt secret"), ("other", "store secret"):
            self.assertEqual(store(self.server, user, password), 401)
            self.assertEqual(store(self.server, user, password, "consume", token=token), 401)
        owned = store(self.server, "zarventhal", "store secret")["purchases"]
        self.assertEqual([purchase["purchaseToken"] for purchase in owned], [token])

        # A secret on the command line would be there for any user of the machine to read: the program refuses it.
        for option in "--password", "--receipt-password", "--store-password", "--store-key":
            refused = subprocess.run([PROGRAM, "--data", self.folder, option, "secret"], capture_output=True, text=True,
                                     timeout=60)
            self.assertNotEqual(refused.returncode, 0, option)
            self.assertIn(option, refused.stderr)

    def test_a_database_in_use_or_damaged_is_reported_and_left_alone(self):
        self.new_player("Anna")
        self.assert_start_fails("in use")
        self.server.stop()
        content = self.database.read_bytes()
        self.database.write_bytes(content[:8192] + b"\xff" * 8192 + content[16384:])
        self.assert_start_fails("damaged")
        self.database.write_bytes(b"not a database" * 100)
        self.assert_start_fails("damaged")

    def test_an_empty_database_is_set_aside_and_a_new_world_begins(self):
        self.new_player("Anna")
        self.server.stop()
        for kept in "world.sqlite.damaged", "world.sqlite.damaged2":
            for log in self.database.parent.glob("world.sqlite-*"):
                log.unlink()
            self.database.write_bytes(b"")
            self.server = Server(self.folder, stderr=subprocess.PIPE)
            self.assert_fault(5201, self.server.lobby.login, "anna@example.org", PASSWORD, "android", "device")
            self.server.stop()
            warnings = self.server.process.stderr.read()
            self.server.process.stderr.close()
            self.assertIn("was empty", warnings)
            self.assertIn(kept, warnings)
            self.assertEqual((self.database.parent / kept).stat().st_size, 0)
            self.assertGreater(self.database.stat().st_size, 0)

    def test_a_kill_loses_no_acknowledged_purchase_and_halves_none(self):
        player = self.new_player("Anna")
        money = player.resources["0"]
        order = [{"type": 1, "amount": 1}, {"type": 2, "amount": 1}]
        player.call("Waggon.buyWaggons", order)
        price = money - player.resources["0"]
        acknowledged = 1
        with self.assertRaises((OSError, http.client.HTTPException)):
            while True:
                if acknowledged == 10:
                    threading.Timer(0.002, self.server.process.kill).start()
                player.call("Waggon.buyWaggons", order)
                acknowledged += 1
        self.server.stop()

        self.server = Server(self.folder)
        player = self.sign_in("Anna")
        waggons = player.waggons()
        self.assertIn(waggons[1], (acknowledged, acknowledged + 1))
        self.assertEqual(waggons[2], waggons[1])
        self.assertEqual(player.resources["0"], money - price * waggons[1])

    def gold_of(self, name):
        """The gold in the classic and speed worlds, and that uploaded from them."""
        classic, speed = self.sign_in(name), self.sign_in(name, "speed")
        uploaded = sum(upload["amount"] for upload in classic.call("Transfer.getOverview")["transfer"])
        speed.call("Depot.getPlayerInfo")
        return classic.resources["1"], speed.resources["1"], uploaded

    def kill_at_each_write(self, name, world, function):
        """Runs the function once for each write to the database's log that it makes, killing the server at that
        write and checking what a restart finds; at last runs it to its end. Gives the kills' states."""
        self.server.stop()
        baseline = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory())) / "saved"
        shutil.copytree(self.folder, baseline)
        armed = baseline.parent / "armed"
        states = []
        for write in itertools.count(1):
            shutil.rmtree(self.folder)
            shutil.copytree(baseline, self.folder)
            armed.unlink(missing_ok=True)
            self.server = Server(self.folder, kill_at_write=write, armed_by=armed)
            player = self.sign_in(name, world)
            armed.touch()
            try:
                player.call(function)
            except (OSError, http.client.HTTPException):
                self.assertEqual(self.server.process.wait(30), -9)
                self.server = Server(self.folder)
                states.append(self.gold_of(name))
                self.server.stop()
                continue
            self.server.stop()
            self.server = Server(self.folder)
            return states

    def test_a_kill_during_a_gold_transfer_neither_doubles_nor_loses_gold(self):
        taken = 50
        self.new_player("Anna").call("Payment.useCoupon", "GOLDRUSH")
        self.new_player("Anna", "speed")
        classic, speed, uploaded = before = self.gold_of("Anna")
        self.assertEqual(uploaded, 0)
        uploaded = (classic - taken, speed, taken)
        collected = (classic - taken, speed + taken, 0)

        states = self.kill_at_each_write("Anna", "classic", "Transfer.upload")
        self.assertTrue(states)
        self.assertLessEqual(set(states), {before, uploaded}, "the gold is in the world or uploaded, once")
        self.assertEqual(self.gold_of("Anna"), uploaded)

        states = self.kill_at_each_write("Anna", "speed", "Transfer.download")
        self.assertTrue(states)
        self.assertLessEqual(set(states), {uploaded, collected}, "the gold is uploaded or collected, once")
        self.assertEqual(self.gold_of("Anna"), collected)

    def test_the_push_server_relays_chat_and_info_objects(self):
        anna, ben = self.new_player("Anna"), self.new_player("Ben")
        first, second = self.new_chat(anna), self.new_chat(ben)
        self.assertEqual(first.ask("LOGIN", userid=anna.id, token=anna.token, world="here")["errcode"], 0)
        self.assertEqual(first.ask("CHECK", ids=[ben.id, NIL], context=None)["online"], {ben.id: True, NIL: False})

        channel = "#here__world"
        self.assertEqual(first.ask("MESSAGE", text="too early", receiver=channel)["errcode"], 7)
        self.assertEqual(first.ask("JOIN", channel="#here__company" + NIL)["errcode"], 3)
        self.assertEqual(first.ask("JOIN", channel=channel)["userid"], anna.id)
        first.send("MESSAGE", text="Grüße € 🚂", receiver=channel)
        self.assertEqual(first.ask("PING")["command"], "PING", "no echo")
        second.ask("JOIN", channel=channel)
        line = second.receive()
        self.assertEqual((line["text"], line["sendername"], line["history"]), ("Grüße € 🚂", "Anna", True))
        self.assertEqual(first.receive()["username"], "Ben")

        second.close()
        second = self.new_chat(ben)
        first.send("MESSAGE", text="still there?", receiver=channel)
        self.assertEqual(second.receive()["text"], "still there?")
        first.send("SEND_INFO_OBJECT", ids=[ben.id], context={"text": "ONLINE", "userID": NIL})
        info = second.receive()
        self.assertEqual(info["senderid"], anna.id)
        self.assertEqual(info["context"], {"text": "EVENT_USER_ONLINE", "userID": anna.id, "userName": "Anna"})

    def test_the_push_server_logs_in_only_a_client_that_holds_the_players_session(self):
        anna, ben, earlier = self.new_player("Anna"), self.new_player("Ben"), self.new_player("Mia")
        mia = self.sign_in("Mia")
        channel = "#here__world"
        for token in None, "", anna.token, earlier.token, mia.token.upper():
            forged = self.new_chat(mia, token)
            self.assertEqual(forged.login, 9, token)
            self.assertEqual(forged.ask("JOIN", channel=channel)["errcode"], 9)
            self.assertEqual(forged.ask("BAN", banid=ben.id, seconds=3600, reason="Spam in the chat")["errcode"], 9)
        self.assertEqual(self.new_chat(mia).login, 0)
        self.assertEqual(self.new_chat(anna, mia.token).login, 9)
        nobody = Chat(self.server, NIL, mia.token)
        self.addCleanup(nobody.close)
        self.assertEqual(nobody.login, 9)

    def test_only_a_moderator_bans_and_a_banned_player_is_silent_until_the_ban_ends(self):
        anna, ben, mia = self.new_player("Anna"), self.new_player("Ben"), self.new_player("Mia")
        mia = self.sign_in("Mia")
        self.assertEqual(mia.call("GUI.get")["isChatMod"], "1")
        self.assertEqual(anna.call("GUI.get")["isChatMod"], "0")
        chats = {name: self.new_chat(player) for name, player in (("anna", anna), ("ben", ben), ("mia", mia))}
        channel = "#here__world"
        for chat in chats.values():
            chat.ask("JOIN", channel=channel)

        def answer(chat, command, **fields):
            chat.send(command, **fields)
            while True:
                line = chat.receive()
                if line["command"] == command and "senderid" not in line:
                    return line

        def heard(chat, sender):
            while True:
                line = chat.receive()
                if line["command"] == "MESSAGE" and line.get("senderid") == sender.id:
                    return line["text"]

        spam = {"banid": ben.id, "seconds": 3600, "reason": "Spam in the chat"}
        self.assert_refused(31, anna, "Account.banUser", ben.id, 3600, "Spam in the chat")
        self.assertEqual(answer(chats["anna"], "BAN", **spam)["errcode"], 11)
        self.assertEqual(answer(chats["mia"], "BAN", **{**spam, "seconds": 3601})["errcode"], 11)
        self.assertEqual(answer(chats["mia"], "BAN", **{**spam, "reason": "Spam"})["errcode"], 11)
        chats["ben"].send("MESSAGE", text="hello", receiver=channel)
        self.assertEqual(heard(chats["anna"], ben), "hello")

        self.assertTrue(mia.call("Account.banUser", ben.id, 3600, "Spam in the chat"))
        banned = answer(chats["mia"], "BAN", **spam)
        self.assertEqual((banned["errcode"], banned["receiver"], banned["seconds"]), (0, ben.id, 3600))
        self.assertEqual(answer(chats["ben"], "MESSAGE", text="still here", receiver=channel)["errcode"], 7)

        chats["anna"].send("MESSAGE", text="/%u002F/shouting", receiver=channel)
        self.assertEqual(heard(chats["mia"], anna), "shouting")
        chats["mia"].send("MESSAGE", text="/calm down", receiver=channel)
        self.assertEqual(heard(chats["anna"], mia), "/calm down")

    def test_an_investment_is_announced_to_every_player_online(self):
        anna, ben = self.new_player("Anna"), self.new_player("Ben")
        chats = self.new_chat(anna), self.new_chat(ben)
        for chat in chats:
            self.assertEqual(chat.login, 0)
        factory = anna.call("Rail.getForUser", anna.id)[0]["ToId"]
        anna.call("Location.invest", factory)
        for chat in chats:
            update = chat.receive()
            self.assertEqual(update["command"], "UPDATE")
            self.assertEqual(update["values"]["objectID"], factory)
            self.assertEqual(update["values"]["dispatcherUser"], anna.id)
            self.assertEqual(update["values"]["action"], "INVESTED")


unittest.main()
