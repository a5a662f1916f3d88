#!/usr/bin/env python3
"""Signed package folders for the tests, written by an independent signer.

    paquet_essai.py cle <dossier>
        makes a throw-away Ed25519 key pair in <dossier> (cle.pem, never
        committed) and prints the public key as 64 hexadecimal digits.

    paquet_essai.py paquet <description.json>
        writes a package folder from a description:
          {"dossier": "...", "nom": "...", "version": "...", "publie_le": "...",
           "format": 1, "cle": "<cle.pem or null>",
           "forme": "brut" | "hex" | "HEX-lf" | "HEX-crlf" | "aucune",
           "fichiers": [{"chemin": "...",
                         "texte": "..." | "source": "<file>" | "octets": n, "graine": s,
                         "fichier": "<path in the package, default: chemin>",
                         "sha256": "<digest to declare, default: the real one>",
                         "octets_declares": n}]}
        Files are written at their manifest path inside the folder (both
        separators taken as folders), digests computed with hashlib, the
        manifest written compact and signed over its exact bytes.

    paquet_essai.py signer <cle.pem> <manifeste> <signature> <forme>
        signs a manifest file's bytes as they are.
"""
import hashlib
import json
import os
import random
import sys

from cryptography.hazmat.primitives import serialization
from cryptography.hazmat.primitives.asymmetric.ed25519 import Ed25519PrivateKey


def cle(dossier):
    os.makedirs(dossier, exist_ok=True)
    k = Ed25519PrivateKey.generate()
    pem = k.private_bytes(serialization.Encoding.PEM, serialization.PrivateFormat.PKCS8,
                          serialization.NoEncryption())
    with open(os.path.join(dossier, "cle.pem"), "wb") as f:
        f.write(pem)
    pub = k.public_key().public_bytes(serialization.Encoding.Raw, serialization.PublicFormat.Raw)
    print(pub.hex())


def signer(pem_chemin, manifeste, sortie, forme):
    with open(pem_chemin, "rb") as f:
        k = serialization.load_pem_private_key(f.read(), password=None)
    with open(manifeste, "rb") as f:
        octets = f.read()
    sig = k.sign(octets)
    if forme == "brut":
        donnees = sig
    elif forme == "hex":
        donnees = sig.hex().encode()
    elif forme == "HEX-lf":
        donnees = sig.hex().upper().encode() + b"\n"
    elif forme == "HEX-crlf":
        donnees = sig.hex().upper().encode() + b"\r\n"
    else:
        raise SystemExit("forme inconnue: " + forme)
    with open(sortie, "wb") as f:
        f.write(donnees)


def contenu(entree):
    if "texte" in entree:
        return None, entree["texte"].encode()
    if "source" in entree:
        return entree["source"], None
    rng = random.Random(entree.get("graine", entree["chemin"]))
    return None, rng.randbytes(entree["octets"])


def paquet(description):
    with open(description, encoding="utf-8") as f:
        d = json.load(f)
    dossier = d["dossier"]
    os.makedirs(dossier, exist_ok=True)
    fichiers = []
    for e in d["fichiers"]:
        source, octets = contenu(e)
        chemin_fichier = e.get("fichier", e["chemin"]).replace("\\", "/")
        cible = os.path.join(dossier, *[p for p in chemin_fichier.split("/") if p not in ("", ".")])
        h = hashlib.sha256()
        taille = 0
        if e.get("ecrire", True):
            os.makedirs(os.path.dirname(cible), exist_ok=True)
            with open(cible, "wb") as sortie:
                if source is None:
                    sortie.write(octets)
                    h.update(octets)
                    taille = len(octets)
                else:
                    with open(source, "rb") as entree:
                        while True:
                            bloc = entree.read(1 << 20)
                            if not bloc:
                                break
                            sortie.write(bloc)
                            h.update(bloc)
                            taille += len(bloc)
        else:
            taille = len(octets) if octets is not None else os.path.getsize(source)
            h.update(octets or b"")
        fichiers.append({"chemin": e["chemin"], "octets": e.get("octets_declares", taille),
                         "sha256": e.get("sha256", h.hexdigest())})
    manifeste = {"format": d.get("format", 1), "nom": d["nom"], "version": d["version"]}
    if "publie_le" in d:
        manifeste["publie_le"] = d["publie_le"]
    if "notes" in d:
        manifeste["notes"] = d["notes"]
    manifeste["fichiers"] = fichiers
    chemin_manifeste = os.path.join(dossier, "manifeste-tembra.json")
    with open(chemin_manifeste, "wb") as f:
        f.write(json.dumps(manifeste, ensure_ascii=False, separators=(",", ":")).encode())
    signature = os.path.join(dossier, "manifeste-tembra.sig")
    if os.path.exists(signature):
        os.remove(signature)
    forme = d.get("forme", "brut")
    if d.get("cle") and forme != "aucune":
        signer(d["cle"], chemin_manifeste, signature, forme)


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "cle":
        cle(sys.argv[2])
    elif len(sys.argv) == 3 and sys.argv[1] == "paquet":
        paquet(sys.argv[2])
    elif len(sys.argv) == 6 and sys.argv[1] == "signer":
        signer(*sys.argv[2:])
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main()
