#!/usr/bin/env python3
"""A stand-in for the routing service, for the error paths the real one never
takes: started as the real one is (<configuration> <threads>), it reads the
configuration, listens on its address and behaves as ITINERAIRES_ESSAI says:

  enregistre  answers /route with one straight leg per pair of locations and
              /isochrone with ITINERAIRES_ESSAI_ISOCHRONE (a JSON text);
              every body received is appended to ITINERAIRES_ESSAI_CORPS
  ferry       as enregistre, each leg boarding then leaving a ferry
  erreur400   answers 400 {"error": "X"}
  erreur500   answers 500 with an HTML page
  muet        accepts connections and never answers
  meurt       exits at once
"""
import json
import math
import os
import socket
import sys
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "itineraires", "tests", "donnees"))
import polyline  # noqa: E402

MODE = os.environ.get("ITINERAIRES_ESSAI", "enregistre")


def distance_km(a, b):
    p1, p2 = math.radians(a["lat"]), math.radians(b["lat"])
    h = math.sin((p2 - p1) / 2) ** 2 + math.cos(p1) * math.cos(p2) * math.sin(math.radians(b["lon"] - a["lon"]) / 2) ** 2
    return 12742017.6 * math.asin(math.sqrt(h)) / 1000


def jambe(a, b):
    d = distance_km(a, b)
    manoeuvres = [{"type": 1, "instruction": "Partez.", "begin_shape_index": 0, "end_shape_index": 1,
                   "length": d, "time": d * 60, "street_names": ["Rue d'essai"]}]
    if MODE == "ferry":
        manoeuvres = [{"type": 28, "travel_type": "ferry", "instruction": "Prenez le ferry.", "begin_shape_index": 0,
                       "end_shape_index": 1, "length": d, "time": d * 60},
                      {"type": 29, "travel_type": "ferry", "instruction": "Débarquez.", "begin_shape_index": 1,
                       "end_shape_index": 1, "length": 0, "time": 0}]
    manoeuvres.append({"type": 4, "instruction": "Arrivé.", "begin_shape_index": 1, "end_shape_index": 1,
                       "length": 0, "time": 0})
    return {"shape": polyline.encoder([(a["lat"], a["lon"]), (b["lat"], b["lon"])]), "maneuvers": manoeuvres,
            "summary": {"has_ferry": MODE == "ferry", "length": d, "time": d * 60}}


class Service(BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def repondre(self, statut, corps, type_="application/json"):
        donnees = corps.encode()
        self.send_response(statut)
        self.send_header("Content-Type", type_)
        self.send_header("Content-Length", str(len(donnees)))
        self.end_headers()
        self.wfile.write(donnees)

    def do_GET(self):
        self.repondre(200, '{"version":"essai"}')

    def do_POST(self):
        corps = self.rfile.read(int(self.headers.get("Content-Length", "0"))).decode()
        action = self.path.strip("/")
        fichier = os.environ.get("ITINERAIRES_ESSAI_CORPS")
        if fichier:
            with open(fichier, "a") as f:
                f.write(json.dumps({"action": action, "corps": corps}) + "\n")
        if MODE == "erreur400":
            return self.repondre(400, '{"error": "X"}')
        if MODE == "erreur500":
            return self.repondre(500, "<html><body>Internal error</body></html>", "text/html")
        demande = json.loads(corps)
        if action == "route":
            lieux = demande["locations"]
            legs = [jambe(lieux[i], lieux[i + 1]) for i in range(len(lieux) - 1)]
            return self.repondre(200, json.dumps({"trip": {"legs": legs}}))
        return self.repondre(200, os.environ.get("ITINERAIRES_ESSAI_ISOCHRONE", '{"features": [{"geometry": null}]}'))


def main():
    configuration = json.load(open(sys.argv[1]))
    adresse = configuration["httpd"]["service"]["listen"]
    hote, port = adresse[len("tcp://"):].rsplit(":", 1)
    print(f"service d'essai : {MODE} sur {hote}:{port}", flush=True)
    if MODE == "meurt":
        return 3
    if MODE == "muet":
        s = socket.socket()
        s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        s.bind((hote, int(port)))
        s.listen(64)
        while True:
            time.sleep(60)
    ThreadingHTTPServer.allow_reuse_address = True
    ThreadingHTTPServer((hote, int(port)), Service).serve_forever()
    return 0


if __name__ == "__main__":
    sys.exit(main())
