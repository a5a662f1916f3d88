#!/usr/bin/env python3
"""A mesh module stand-in on one end of a pty pair. It frames as the module's
serial line does (0x94 0xC3, then a 16-bit big-endian length), and reads and
writes every protobuf message through the oracle of the published
definitions (oracle/oracle_maillage.mjs), the system's own payloads through
the independent codec (codec_radio.py).

Two modes:

  module_simule.py <tty> <destination> <priority> <frames>
      The one-shot check of the radio library's requests and frames: a
      heartbeat, a configuration request, then <frames> private packets to
      <destination> with <priority>, answered with a dump and the frames
      shuffled, one of them twice; a last heartbeat ends it.

  module_simule.py --ligne <tty> --controle <fifo> --journal <file> [--config <json>]
      A module that stays: it answers each configuration request with its
      dump, acknowledges directed packets, hands out its admin passkey,
      applies set_channel and set_config to its next dump, records every
      ToRadio as one JSON line in <file>, and takes orders from <fifo>, one
      JSON object a line (see Module.ordre)."""

import base64
import json
import os
import random
import select
import subprocess
import sys
import termios
import threading
import time
import tty

MON_NOEUD = 0x11223344
VOISIN = 0x55667788
TOUS = 0xFFFFFFFF
PORT_PRIVE = 256
PORT_ADMIN = 6
PORT_ROUTAGE = 5
PORT_TELEMETRIE = 67
PORT_POSITION = 3

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import codec_radio  # noqa: E402


class Oracle:
    def __init__(self):
        dossier = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "oracle")
        self.p = subprocess.Popen(["node", os.path.join(dossier, "oracle_maillage.mjs"), "--ligne"],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.verrou = threading.Lock()

    def demander(self, requete):
        with self.verrou:
            self.p.stdin.write(json.dumps(requete) + "\n")
            self.p.stdin.flush()
            reponse = json.loads(self.p.stdout.readline())
        if "erreur" in reponse:
            echouer("oracle: %s (%s)" % (reponse["erreur"], json.dumps(requete)[:300]))
        return reponse

    def plusieurs(self, requetes):
        # Many at once: a thread writes while this one reads, so that neither
        # pipe fills up.
        with self.verrou:
            def ecrire():
                for r in requetes:
                    self.p.stdin.write(json.dumps(r) + "\n")
                self.p.stdin.flush()
            t = threading.Thread(target=ecrire)
            t.start()
            reponses = [json.loads(self.p.stdout.readline()) for _ in requetes]
            t.join()
        return reponses

    def lire(self, type_, octets):
        return self.demander({"op": "lire", "type": type_, "hex": octets.hex()})["json"]

    def ecrire(self, type_, valeur):
        return bytes.fromhex(self.demander({"op": "ecrire", "type": type_, "json": valeur})["hex"])

    def fermer(self):
        self.p.stdin.close()
        self.p.wait()


def echouer(texte):
    sys.stderr.write("module_simule: %s\n" % texte)
    sys.stderr.flush()
    os._exit(1)


def b64(octets):
    return base64.b64encode(octets).decode()


def trame(message):
    return b"\x94\xc3" + len(message).to_bytes(2, "big") + message


class Ligne:
    def __init__(self, chemin):
        self.fd = os.open(chemin, os.O_RDWR | os.O_NOCTTY)
        tty.setraw(self.fd)
        termios.tcflush(self.fd, termios.TCIOFLUSH)
        self.tampon = b""
        self.verrou = threading.Lock()
        self.bruit = b""  # what came before the last frame's header

    def octets(self, n):
        while len(self.tampon) < n:
            lu = os.read(self.fd, 1024)
            if not lu:
                echouer("the line closed")
            self.tampon += lu
        tete, self.tampon = self.tampon[:n], self.tampon[n:]
        return tete

    def trame(self):
        self.bruit = b""
        while True:
            o = self.octets(1)
            if o != b"\x94":
                self.bruit += o
                continue
            suivant = self.octets(1)
            if suivant == b"\xc3":
                break
            self.bruit += o
            self.tampon = suivant + self.tampon
        n = int.from_bytes(self.octets(2), "big")
        if n > 512:
            echouer("frame of %d bytes" % n)
        return self.octets(n)

    def ecrire(self, message):
        self.brut(trame(message))

    def brut(self, octets):
        with self.verrou:
            vue = memoryview(octets)
            while vue:
                n = os.write(self.fd, vue)
                vue = vue[n:]


def main_unique():
    chemin, destination, priorite, nombre = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
    oracle = Oracle()
    ligne = Ligne(chemin)
    print("pret", flush=True)

    if "heartbeat" not in oracle.lire("ToRadio", ligne.trame()):
        echouer("the first message is not a heartbeat")
    demande = oracle.lire("ToRadio", ligne.trame())
    if "wantConfigId" not in demande:
        echouer("the second message is not a configuration request: %s" % demande)

    trames = []
    for i in range(nombre):
        m = oracle.lire("ToRadio", ligne.trame())
        p = m.get("packet")
        if p is None:
            echouer("message %d is not a packet: %s" % (i, m))
        d = p.get("decoded", {})
        attendu = {"to": destination, "portnum": PORT_PRIVE, "hopLimit": 3,
                   "wantAck": destination != TOUS, "priority": priorite}
        vu = {"to": p.get("to", 0), "portnum": d.get("portnum", 0), "hopLimit": p.get("hopLimit", 0),
              "wantAck": p.get("wantAck", False), "priority": p.get("priority", 0)}
        if vu != attendu:
            echouer("packet %d: %s instead of %s" % (i, vu, attendu))
        trames.append(base64.b64decode(d.get("payload", "")))

    dump = [
        {"myInfo": {"myNodeNum": MON_NOEUD}},
        {"nodeInfo": {"num": VOISIN, "user": {"longName": "Voisin", "shortName": "VS"}}},
        {"config": {"lora": {"usePreset": True, "modemPreset": "LONG_FAST", "region": "EU_868"}}},
        {"configCompleteId": demande["wantConfigId"]},
    ]
    for m in dump:
        ligne.ecrire(oracle.ecrire("FromRadio", m))
    ordre = list(range(len(trames)))
    random.Random(58).shuffle(ordre)
    ordre.insert(1, ordre[-1])
    for k, i in enumerate(ordre):
        paquet = {"from": VOISIN, "to": MON_NOEUD, "id": 1000 + k, "hopLimit": 3,
                  "decoded": {"portnum": PORT_PRIVE, "payload": base64.b64encode(trames[i]).decode()}}
        ligne.ecrire(oracle.ecrire("FromRadio", {"packet": paquet}))
    termios.tcdrain(ligne.fd)
    # The other end says it has read everything with one more heartbeat: the
    # line stays open until then, so nothing sent is lost on closing.
    if "heartbeat" not in oracle.lire("ToRadio", ligne.trame()):
        echouer("the closing message is not a heartbeat")
    oracle.fermer()


# ---- the module that stays ---------------------------------------------------

CONFIG_DEFAUT = {
    "noeud": MON_NOEUD,
    "nom": "Module",
    "court": "MO",
    "licencie": False,
    # The own node's position and metrics, or null.
    "position": {"lat": 48.8566, "lon": 2.3522, "alt": 35},
    "metriques": {"batteryLevel": 76, "voltage": 3.95},
    "voisins": [{"noeud": 0x0A0B0C0D, "nom": "Voisin", "position": {"lat": 48.86, "lon": 2.34}}],
    # The primary channel: the firmware's one-byte default key.
    "canal": {"nom": "", "cle": "01"},
    "lora": {"usePreset": True, "modemPreset": 0, "region": 0, "txPower": 17},
    # The admin passkey handed out, hex; null: never answers.
    "passkey": "a1b2c3d4",
    # The routing reason of each directed packet, in order; then 0.
    "raisons": [],
}


class Module:
    def __init__(self, ligne, oracle, journal, config):
        self.ligne = ligne
        self.oracle = oracle
        self.journal = journal
        self.c = config
        self.verrou_journal = threading.Lock()
        self.sourd = False
        self.compteur = 5000

    def noter(self, entree):
        with self.verrou_journal:
            self.journal.write(json.dumps(entree, ensure_ascii=False) + "\n")
            self.journal.flush()

    def id_paquet(self):
        self.compteur += 1
        return self.compteur

    def envoyer(self, fromradio):
        self.ligne.ecrire(self.oracle.ecrire("FromRadio", fromradio))

    def position(self, p):
        pos = {"latitudeI": round(p["lat"] * 1e7), "longitudeI": round(p["lon"] * 1e7)}
        if "alt" in p:
            pos["altitude"] = p["alt"]
        if "heure" in p:
            pos["time"] = p["heure"]
        return pos

    def info_propre(self):
        info = {"num": self.c["noeud"],
                "user": {"longName": self.c["nom"], "shortName": self.c["court"], "isLicensed": self.c["licencie"]}}
        if self.c.get("position"):
            info["position"] = self.position(self.c["position"])
        if self.c.get("metriques"):
            info["deviceMetrics"] = self.c["metriques"]
        return info

    def vidage(self, ident):
        messages = [{"myInfo": {"myNodeNum": self.c["noeud"]}}, {"nodeInfo": self.info_propre()}]
        for v in self.c["voisins"]:
            info = {"num": v["noeud"], "user": {"longName": v["nom"], "shortName": v["nom"][:2]}}
            if v.get("position"):
                info["position"] = self.position(v["position"])
            if v.get("metriques"):
                info["deviceMetrics"] = v["metriques"]
            messages.append({"nodeInfo": info})
        canal = {"name": self.c["canal"]["nom"], "psk": b64(bytes.fromhex(self.c["canal"]["cle"]))}
        messages.append({"channel": {"index": 0, "role": "PRIMARY", "settings": canal}})
        messages.append({"config": {"lora": self.c["lora"]}})
        messages.append({"configCompleteId": ident})
        for m in messages:
            self.envoyer(m)

    def admin_recu(self, paquet, admin):
        if "getConfigRequest" in admin and admin["getConfigRequest"] == 8:
            if self.c.get("passkey"):
                reponse = self.oracle.ecrire("AdminMessage", {"sessionPasskey": b64(bytes.fromhex(self.c["passkey"]))})
                self.envoyer({"packet": {"from": self.c["noeud"], "to": self.c["noeud"], "id": self.id_paquet(),
                                         "decoded": {"portnum": PORT_ADMIN, "payload": b64(reponse)}}})
        if "setConfig" in admin and "lora" in admin["setConfig"]:
            self.c["lora"] = admin["setConfig"]["lora"]
        if "setChannel" in admin:
            s = admin["setChannel"].get("settings", {})
            self.c["canal"] = {"nom": s.get("name", ""), "cle": base64.b64decode(s.get("psk", "")).hex()}

    def accuser(self, paquet, raison=None):
        if raison is None:
            raison = self.c["raisons"].pop(0) if self.c["raisons"] else 0
        routage = self.oracle.ecrire("Routing", {"errorReason": raison}) if raison else b""
        self.envoyer({"packet": {"from": paquet.get("to", 0), "to": self.c["noeud"], "id": self.id_paquet(),
                                 "decoded": {"portnum": PORT_ROUTAGE, "payload": b64(routage),
                                             "requestId": paquet.get("id", 0)}}})

    def lire_ligne(self):
        while True:
            if self.sourd:
                time.sleep(0.05)
                continue
            octets = self.ligne.trame()
            self.recevoir(octets, self.ligne.bruit)

    def recevoir(self, octets, bruit=b""):
        """One ToRadio from the station: recorded, then answered."""
        m = self.oracle.lire("ToRadio", octets)
        entree = {"toradio": m, "hex": octets.hex(), "le": time.time()}
        if bruit:
            entree["bruit"] = bruit.hex()
        p = m.get("packet")
        if p is not None:
            d = p.get("decoded", {})
            charge = base64.b64decode(d.get("payload", ""))
            if d.get("portnum") == PORT_PRIVE:
                entree["trame"] = charge.hex()
                if len(charge) >= 3 and charge[1] == 0:
                    try:
                        entree["contenu"] = codec_radio.decoder(charge[2:])
                    except codec_radio.Echec as e:
                        entree["contenu_erreur"] = str(e)
            if d.get("portnum") == PORT_ADMIN:
                entree["admin"] = self.oracle.lire("AdminMessage", charge)
        self.noter(entree)
        if "wantConfigId" in m:
            self.vidage(m["wantConfigId"])
        if p is not None:
            if "admin" in entree:
                self.admin_recu(p, entree["admin"])
            if entree.get("trame") is not None:
                self.emis(p, bytes.fromhex(entree["trame"]))
            if p.get("wantAck") and entree.get("trame") is not None:
                self.accuser(p)

    def emis(self, paquet, charge):
        """A private packet the station put on the air: nobody hears it here."""

    def trames_contenu(self, valeur, ident):
        charge = codec_radio.encoder(valeur)
        return codec_radio.fragmenter(charge, ident)

    def ordre(self, o):
        op = o["op"]
        if op == "contenu":
            # A payload of the system from another terminal, cut as the
            # radio cuts it; its fragments in order, shuffled or repeated.
            trames = self.trames_contenu(o["valeur"], o.get("id", 1))
            ordre = list(range(len(trames)))
            if o.get("melange"):
                random.Random(o.get("graine", 1)).shuffle(ordre)
            for i in o.get("repetes", []):
                ordre.insert(0, i)
            for i in ordre:
                self.prive(o["de"], o.get("vers", TOUS), trames[i])
        elif op == "trames":
            for t in o["trames"]:
                self.prive(o["de"], o.get("vers", TOUS), bytes.fromhex(t))
        elif op == "noeud":
            for cle in ("licencie", "metriques", "position", "nom"):
                if cle in o:
                    self.c[cle] = o[cle]
            self.envoyer({"nodeInfo": self.info_propre()})
        elif op == "nom":
            self.envoyer({"nodeInfo": {"num": o["noeud"], "user": {"longName": o["nom"], "shortName": o["nom"][:2]}}})
        elif op == "position":
            pos = self.oracle.ecrire("Position", self.position(o))
            self.envoyer({"packet": {"from": o["noeud"], "to": TOUS, "id": self.id_paquet(),
                                     "decoded": {"portnum": PORT_POSITION, "payload": b64(pos)}}})
        elif op == "telemetrie":
            t = self.oracle.ecrire("Telemetry", {"time": o.get("heure", 0), "deviceMetrics": o["metriques"]})
            self.envoyer({"packet": {"from": o.get("de", 0), "to": TOUS, "id": self.id_paquet(),
                                     "decoded": {"portnum": PORT_TELEMETRIE, "payload": b64(t)}}})
        elif op == "redemarrer":
            self.envoyer({"rebooted": True})
        elif op == "raisons":
            self.c["raisons"] = list(o["liste"])
        elif op == "passkey":
            self.c["passkey"] = o["passkey"]
        elif op == "sourd":
            self.sourd = True
        elif op == "hostile":
            self.hostile(o)
        elif op == "quitter":
            self.noter({"fin": True})
            os._exit(0)
        self.noter({"fait": op})

    def prive(self, de, vers, octets):
        self.envoyer({"packet": {"from": de, "to": vers, "id": self.id_paquet(), "rxSnr": 6.5, "hopLimit": 3,
                                 "decoded": {"portnum": PORT_PRIVE, "payload": b64(octets)}}})

    def hostile(self, o):
        r = random.Random(o.get("graine", 79))
        genre = o["genre"]
        if genre == "aleatoire":
            self.ligne.brut(bytes(r.getrandbits(8) for _ in range(o.get("n", 200_000))))
        elif genre == "longueurs":
            self.ligne.brut(b"".join(b"\x94\xc3" + r.randint(513, 65535).to_bytes(2, "big")
                                     for _ in range(o.get("n", 2000))))
        elif genre == "coupee":
            # A frame cut short: its header promises 500 bytes, 50 of a
            # text's FromRadio follow, and the next frames come right after.
            trames = self.trames_contenu({"genre": 4, "texte": "coupé " * 20}, o.get("id", 9))
            paquet = {"packet": {"from": o["de"], "to": TOUS, "id": self.id_paquet(), "rxSnr": 6.5, "hopLimit": 3,
                                 "decoded": {"portnum": PORT_PRIVE, "payload": b64(trames[0])}}}
            corps = self.oracle.ecrire("FromRadio", paquet)
            self.ligne.brut(b"\x94\xc3\x01\xf4" + corps[:50])
        elif genre == "entetes_nus":
            self.ligne.brut(b"\x94\xc3\x01\xf4" * o.get("n", 5000))
        elif genre == "octet_par_octet":
            info = {"num": o["noeud"], "user": {"longName": o["nom"], "shortName": o["nom"][:2]}}
            for octet in trame(self.oracle.ecrire("FromRadio", {"nodeInfo": info})):
                self.ligne.brut(bytes([octet]))
                time.sleep(0.002)
        elif genre == "noeuds":
            debut = o.get("debut", 0x20000000)
            requetes = [{"op": "ecrire", "type": "FromRadio",
                         "json": {"nodeInfo": {"num": debut + i, "user": {"longName": "N%d" % i, "shortName": "N"}}}}
                        for i in range(o.get("n", 50_000))]
            self.flot(requetes)
        elif genre == "telemetrie":
            requetes = []
            for i in range(o.get("n", 10_000)):
                t = {"op": "ecrire", "type": "Telemetry",
                     "json": {"deviceMetrics": {"batteryLevel": 50 + i % 40, "voltage": 3.7}}}
                requetes.append(t)
            charges = [bytes.fromhex(x["hex"]) for x in self.oracle.plusieurs(requetes)]
            paquets = [{"op": "ecrire", "type": "FromRadio",
                        "json": {"packet": {"from": 0, "to": TOUS, "id": 100 + i,
                                            "decoded": {"portnum": PORT_TELEMETRIE, "payload": b64(c)}}}}
                       for i, c in enumerate(charges)]
            self.flot(paquets)

    def flot(self, requetes):
        # Written in blocks, as fast as the line takes them.
        bloc = b""
        for reponse in self.oracle.plusieurs(requetes):
            bloc += trame(bytes.fromhex(reponse["hex"]))
            if len(bloc) > 16384:
                self.ligne.brut(bloc)
                bloc = b""
        self.ligne.brut(bloc)


def main_station(arguments):
    options = {}
    i = 0
    while i < len(arguments):
        options[arguments[i].lstrip("-")] = arguments[i + 1]
        i += 2
    config = dict(CONFIG_DEFAUT)
    if "config" in options:
        config.update(json.loads(options["config"]))
    oracle = Oracle()
    ligne = Ligne(options["ligne"])
    journal = open(options["journal"], "a", encoding="utf-8")
    module = Module(ligne, oracle, journal, config)
    threading.Thread(target=module.lire_ligne, daemon=True).start()
    print("pret", flush=True)
    # The control pipe: opened read-write so that a writer closing it is not
    # an end of file.
    controle = os.open(options["controle"], os.O_RDWR)
    reste = b""
    while True:
        select.select([controle], [], [])
        lu = os.read(controle, 65536)
        reste += lu
        while b"\n" in reste:
            texte, reste = reste.split(b"\n", 1)
            if texte.strip():
                module.ordre(json.loads(texte))


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "--ligne":
        main_station(sys.argv[1:])
    else:
        main_unique()
