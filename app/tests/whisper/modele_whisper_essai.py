#!/usr/bin/env python3
"""Writes a tiny whisper.cpp model (its ggml file: magic, hyper-parameters,
mel filters, vocabulary, tensors) whose decoder answers one word for any
sound: the final norm gives a constant vector v, the end-of-text row is v
and the word's row v/2, so the word comes first (end-of-text is suppressed
at the first step) and end-of-text right after. Standard library only.

usage: modele_whisper_essai.py SORTIE MOT"""
import math
import random
import struct
import sys

F32, F16 = 0, 1
N_VOCAB = 51865            # multilingual: "-l fr" and "-l en" are taken as given
N_MOTS = 50257             # ids from 50257 on (end-of-text, languages, tasks) come from the loader
FIN_TEXTE = 50257
ID_MOT = 300
ETAT, TETES, COUCHES = 64, 4, 1
CTX_AUDIO, CTX_TEXTE, N_MEL = 1500, 448, 80


def filtres_mel():
    """80 triangular filters over the 201 bins of a 400-point FFT at 16 kHz (Slaney scale)."""
    def vers_mel(f):
        return 3 * f / 200 if f < 1000 else 15 + math.log(f / 1000) * 27 / math.log(6.4)

    def depuis_mel(m):
        return 200 * m / 3 if m < 15 else 1000 * math.exp((m - 15) * math.log(6.4) / 27)

    haut = vers_mel(8000)
    bords = [depuis_mel(haut * i / (N_MEL + 1)) for i in range(N_MEL + 2)]
    frequences = [8000 * i / 200 for i in range(201)]
    valeurs = []
    for m in range(N_MEL):
        g, c, d = bords[m], bords[m + 1], bords[m + 2]
        for f in frequences:
            valeurs.append(max(0.0, min((f - g) / (c - g), (d - f) / (d - c))) * 2 / (d - g))
    return valeurs


def main():
    sortie, mot = sys.argv[1], sys.argv[2]
    alea = random.Random(7)
    v = [1.0 if alea.random() < 0.5 else -1.0 for _ in range(ETAT)]
    with open(sortie, "wb") as f:
        f.write(struct.pack("<I", 0x67676D6C))
        f.write(struct.pack("<11i", N_VOCAB, CTX_AUDIO, ETAT, TETES, COUCHES, CTX_TEXTE, ETAT, TETES, COUCHES, N_MEL, F16))
        filtres = filtres_mel()
        f.write(struct.pack("<ii", N_MEL, 201))
        f.write(struct.pack(f"<{len(filtres)}f", *filtres))
        # Byte tokens first (the lone space among them), then filler syllables.
        mots = [bytes([i]) if 32 <= i < 127 else b"?" for i in range(256)]
        while len(mots) < N_MOTS:
            mots.append(f" t{len(mots)}".encode())
        mots[ID_MOT] = (" " + mot).encode()
        f.write(struct.pack("<i", len(mots)))
        for m in mots:
            f.write(struct.pack("<I", len(m)) + m)

        def tenseur(nom, forme, genre, valeur=None, lignes=None):
            f.write(struct.pack("<iii", len(forme), len(nom), genre))
            f.write(struct.pack(f"<{len(forme)}i", *forme))
            f.write(nom.encode())
            code = "e" if genre == F16 else "f"
            largeur, total = forme[0], math.prod(forme)
            if isinstance(valeur, list):
                f.write(struct.pack(f"<{len(valeur)}{code}", *valeur))
                return
            if lignes is not None:
                for r in range(forme[1]):
                    ligne = lignes.get(r) or [alea.uniform(-0.05, 0.05) for _ in range(largeur)]
                    f.write(struct.pack(f"<{largeur}{code}", *ligne))
                return
            fait = 0
            while fait < total:
                k = min(1 << 16, total - fait)
                vals = [valeur] * k if valeur is not None else [alea.uniform(-0.05, 0.05) for _ in range(k)]
                f.write(struct.pack(f"<{k}{code}", *vals))
                fait += k

        def bloc(prefixe, croise):
            n = ETAT
            tenseur(prefixe + "mlp_ln.weight", [n], F32, 1.0)
            tenseur(prefixe + "mlp_ln.bias", [n], F32, 0.0)
            tenseur(prefixe + "mlp.0.weight", [n, 4 * n], F16)
            tenseur(prefixe + "mlp.0.bias", [4 * n], F32, 0.0)
            tenseur(prefixe + "mlp.2.weight", [4 * n, n], F16)
            tenseur(prefixe + "mlp.2.bias", [n], F32, 0.0)
            for att in ["attn"] + (["cross_attn"] if croise else []):
                tenseur(prefixe + att + "_ln.weight", [n], F32, 1.0)
                tenseur(prefixe + att + "_ln.bias", [n], F32, 0.0)
                tenseur(prefixe + att + ".query.weight", [n, n], F16)
                tenseur(prefixe + att + ".query.bias", [n], F32, 0.0)
                tenseur(prefixe + att + ".key.weight", [n, n], F16)
                tenseur(prefixe + att + ".value.weight", [n, n], F16)
                tenseur(prefixe + att + ".value.bias", [n], F32, 0.0)
                tenseur(prefixe + att + ".out.weight", [n, n], F16)
                tenseur(prefixe + att + ".out.bias", [n], F32, 0.0)

        n = ETAT
        tenseur("encoder.positional_embedding", [n, CTX_AUDIO], F32)
        tenseur("encoder.conv1.weight", [3, N_MEL, n], F16)
        tenseur("encoder.conv1.bias", [1, n], F32, 0.0)
        tenseur("encoder.conv2.weight", [3, n, n], F16)
        tenseur("encoder.conv2.bias", [1, n], F32, 0.0)
        tenseur("encoder.ln_post.weight", [n], F32, 1.0)
        tenseur("encoder.ln_post.bias", [n], F32, 0.0)
        for i in range(COUCHES):
            bloc(f"encoder.blocks.{i}.", False)
        tenseur("decoder.positional_embedding", [n, CTX_TEXTE], F32)
        tenseur("decoder.token_embedding.weight", [n, N_VOCAB], F16,
                lignes={ID_MOT: [0.5 * x for x in v], FIN_TEXTE: list(v)})
        tenseur("decoder.ln.weight", [n], F32, 0.0)
        tenseur("decoder.ln.bias", [n], F32, v)
        for i in range(COUCHES):
            bloc(f"decoder.blocks.{i}.", True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
