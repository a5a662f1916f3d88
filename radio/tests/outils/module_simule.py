#!/usr/bin/env python3
"""A mesh module stand-in on one end of a pty pair: it reads ToRadio messages
framed as on the module's serial line (0x94 0xC3, then a 16-bit big-endian
length), checks them with the published definitions (the oracle), and
answers from its script: a configuration dump, then the radio frames it was
sent, shuffled, one of them twice, as packets received from another node;
a last heartbeat ends the exchange.

usage: module_simule.py <tty> <destination> <priority> <frames>
Exits 0 once it has answered everything it was sent; prints why and exits 1
on the first message that is not what the module expects."""

import base64
import json
import os
import random
import subprocess
import sys
import termios
import tty

MON_NOEUD = 0x11223344
VOISIN = 0x55667788
TOUS = 0xFFFFFFFF
PORT_PRIVE = 256


class Oracle:
    def __init__(self):
        dossier = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "oracle")
        self.p = subprocess.Popen(["node", os.path.join(dossier, "oracle_maillage.mjs"), "--ligne"],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def demander(self, requete):
        self.p.stdin.write(json.dumps(requete) + "\n")
        self.p.stdin.flush()
        reponse = json.loads(self.p.stdout.readline())
        if "erreur" in reponse:
            echouer("oracle: %s" % reponse["erreur"])
        return reponse

    def lire(self, type_, octets):
        return self.demander({"op": "lire", "type": type_, "hex": octets.hex()})["json"]

    def ecrire(self, type_, valeur):
        return bytes.fromhex(self.demander({"op": "ecrire", "type": type_, "json": valeur})["hex"])


def echouer(texte):
    sys.stderr.write("module_simule: %s\n" % texte)
    sys.exit(1)


class Ligne:
    def __init__(self, chemin):
        self.fd = os.open(chemin, os.O_RDWR | os.O_NOCTTY)
        tty.setraw(self.fd)
        termios.tcflush(self.fd, termios.TCIOFLUSH)
        self.tampon = b""

    def octets(self, n):
        while len(self.tampon) < n:
            lu = os.read(self.fd, 1024)
            if not lu:
                echouer("the line closed")
            self.tampon += lu
        tete, self.tampon = self.tampon[:n], self.tampon[n:]
        return tete

    def trame(self):
        while self.octets(1) != b"\x94":
            pass
        if self.octets(1) != b"\xc3":
            return self.trame()
        n = int.from_bytes(self.octets(2), "big")
        if n > 512:
            echouer("frame of %d bytes" % n)
        return self.octets(n)

    def ecrire(self, message):
        os.write(self.fd, b"\x94\xc3" + len(message).to_bytes(2, "big") + message)


def main():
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
    oracle.p.stdin.close()
    oracle.p.wait()


if __name__ == "__main__":
    main()
