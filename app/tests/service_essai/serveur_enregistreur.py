#!/usr/bin/python3
"""A loopback HTTPS server for the bridge and browser tests that records
every request it receives and answers what the test planned for its path.

    serveur_enregistreur.py --dossier D [--port P]

Its certificate, for IP:127.0.0.1, comes from a throw-away authority made
with the openssl command in D (kept there, so that a server started again on
the same folder is still trusted); the program under test trusts D's
autorite.pem through TEMBRA_AUTORITES. Its first line on standard output is

    SERVICE <https port> <control port> <authority file>

The control port speaks plain HTTP on 127.0.0.1:
    POST /prevoir   {"chemin": "/api/support", "reponses": [answer, ...]}
                    the answers in order, the last one repeated; an answer is
                    {"statut": 400, "corps": "...", "type": "...",
                     "taille": n (a body of n 'x'), "bloquer": true (held
                     after the body is read until /liberer), "emplacement": url}
    POST /liberer   lets every held request answer
    GET  /recues    [{"methode", "chemin", "entetes": {lower-case name: value},
                      "corps", "statut" (0 while held)}, ...]
    POST /vider     forgets the requests received
"""

import argparse
import json
import os
import ssl
import subprocess
import sys
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

verrou = threading.Condition()
prevues = {}
recues = []
generation = 0  # moves on at each /liberer


def openssl(*arguments):
    subprocess.run(["openssl", *arguments], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def preparer_autorite(dossier):
    os.makedirs(dossier, exist_ok=True)
    autorite = os.path.join(dossier, "autorite.pem")
    certificat = os.path.join(dossier, "serveur.pem")
    cle = os.path.join(dossier, "serveur.cle")
    if all(os.path.exists(f) for f in (autorite, certificat, cle)):
        return autorite, certificat, cle
    cle_autorite = os.path.join(dossier, "autorite.cle")
    demande = os.path.join(dossier, "serveur.csr")
    extensions = os.path.join(dossier, "serveur.ext")
    with open(extensions, "w") as f:
        f.write("basicConstraints=critical,CA:FALSE\nkeyUsage=critical,digitalSignature\n"
                "extendedKeyUsage=serverAuth\nsubjectAltName=IP:127.0.0.1\n")
    for chemin in (cle_autorite, cle):
        openssl("genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256", "-out", chemin)
    openssl("req", "-x509", "-new", "-key", cle_autorite, "-subj", "/CN=Autorite d'essai Kavelo", "-days", "3",
            "-addext", "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign",
            "-out", autorite)
    openssl("req", "-new", "-key", cle, "-subj", "/CN=127.0.0.1", "-out", demande)
    openssl("x509", "-req", "-in", demande, "-CA", autorite, "-CAkey", cle_autorite, "-CAcreateserial",
            "-days", "3", "-extfile", extensions, "-out", certificat)
    return autorite, certificat, cle


class Service(BaseHTTPRequestHandler):
    def log_message(self, *arguments):
        pass

    def traiter(self):
        longueur = int(self.headers.get("Content-Length") or 0)
        corps = self.rfile.read(longueur) if longueur > 0 else b""
        with verrou:
            file = prevues.get(self.path, [])
            reponse = dict(file[0]) if file else {"statut": 200}
            if len(file) > 1:
                file.pop(0)
            recue = {
                "methode": self.command,
                "chemin": self.path,
                "entetes": {nom.lower(): valeur for nom, valeur in self.headers.items()},
                "corps": corps.decode("utf-8", "replace"),
                "statut": 0,
            }
            recues.append(recue)
            verrou.notify_all()
            if reponse.get("bloquer"):
                depart = generation
                verrou.wait_for(lambda: generation != depart)
            recue["statut"] = reponse.get("statut", 200)
        statut = reponse.get("statut", 200)
        contenu = b"x" * reponse["taille"] if reponse.get("taille") else reponse.get("corps", "").encode()
        try:
            self.send_response(statut)
            self.send_header("Content-Type", reponse.get("type", "application/json"))
            self.send_header("Content-Length", str(len(contenu)))
            if reponse.get("emplacement"):
                self.send_header("Location", reponse["emplacement"])
            self.end_headers()
            self.wfile.write(contenu)
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
            pass

    do_POST = traiter
    do_GET = traiter


class ServeurTls(ThreadingHTTPServer):
    """The TLS handshake runs on the request's own thread: a client that
    connects and says nothing (the reachability probe) holds no one up."""

    def __init__(self, adresse, gestionnaire, contexte):
        super().__init__(adresse, gestionnaire)
        self.contexte = contexte

    def finish_request(self, requete, adresse):
        try:
            tls = self.contexte.wrap_socket(requete, server_side=True)
        except (ssl.SSLError, OSError):
            return
        try:
            self.RequestHandlerClass(tls, adresse, self)
        except (ssl.SSLError, OSError):
            pass
        finally:
            tls.close()


class Controle(BaseHTTPRequestHandler):
    def log_message(self, *arguments):
        pass

    def repondre(self, valeur):
        contenu = json.dumps(valeur, ensure_ascii=False).encode()
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(contenu)))
        self.end_headers()
        self.wfile.write(contenu)

    def do_GET(self):
        with verrou:
            self.repondre(recues if self.path == "/recues" else None)

    def do_POST(self):
        global generation
        longueur = int(self.headers.get("Content-Length") or 0)
        demande = json.loads(self.rfile.read(longueur) or b"null")
        with verrou:
            if self.path == "/prevoir":
                prevues[demande["chemin"]] = list(demande["reponses"])
            elif self.path == "/liberer":
                generation += 1
                verrou.notify_all()
            elif self.path == "/vider":
                recues.clear()
        self.repondre(True)


def main():
    lecture = argparse.ArgumentParser()
    lecture.add_argument("--dossier", required=True)
    lecture.add_argument("--port", type=int, default=0)
    options = lecture.parse_args()
    autorite, certificat, cle = preparer_autorite(options.dossier)

    ThreadingHTTPServer.allow_reuse_address = True
    ThreadingHTTPServer.daemon_threads = True
    contexte = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    contexte.load_cert_chain(certificat, cle)
    service = ServeurTls(("127.0.0.1", options.port), Service, contexte)
    controle = ThreadingHTTPServer(("127.0.0.1", 0), Controle)
    threading.Thread(target=controle.serve_forever, daemon=True).start()
    print(f"SERVICE {service.server_address[1]} {controle.server_address[1]} {autorite}", flush=True)
    try:
        service.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
