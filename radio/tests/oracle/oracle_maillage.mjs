// Test-only oracle: the mesh firmware's published message definitions read
// and write the bytes the radio library's hand-written codec says and hears.
// One JSON request per input line, one JSON answer per output line.
import { createInterface } from "node:readline";
import { fromBinary, toBinary, fromJson, toJson } from "@bufbuild/protobuf";
import * as M from "@meshtastic/protobufs";

const schemas = {
  ToRadio: M.Mesh.ToRadioSchema,
  FromRadio: M.Mesh.FromRadioSchema,
  MeshPacket: M.Mesh.MeshPacketSchema,
  Data: M.Mesh.DataSchema,
  Routing: M.Mesh.RoutingSchema,
  User: M.Mesh.UserSchema,
  Position: M.Mesh.PositionSchema,
  AdminMessage: M.Admin.AdminMessageSchema,
  LoRaConfig: M.Config.Config_LoRaConfigSchema,
  Channel: M.Channel.ChannelSchema,
  ChannelSettings: M.Channel.ChannelSettingsSchema,
  ChannelSet: M.AppOnly.ChannelSetSchema,
  Telemetry: M.Telemetry.TelemetrySchema,
};

const options = { alwaysEmitImplicit: false, enumAsInteger: true };

function traiter(req) {
  const schema = schemas[req.type];
  if (!schema) return { erreur: `type inconnu ${req.type}` };
  try {
    if (req.op === "lire") {
      const msg = fromBinary(schema, Buffer.from(req.hex, "hex"));
      return { json: toJson(schema, msg, options) };
    }
    if (req.op === "ecrire") {
      const msg = fromJson(schema, req.json);
      return { hex: Buffer.from(toBinary(schema, msg)).toString("hex") };
    }
  } catch (e) {
    return { erreur: String(e.message || e) };
  }
  return { erreur: `opération inconnue ${req.op}` };
}

// With --ligne, each answer as soon as its request is read: the module
// stand-in talks with it one message at a time.
if (process.argv.includes("--ligne")) {
  for await (const ligne of createInterface({ input: process.stdin })) {
    if (ligne.trim()) process.stdout.write(JSON.stringify(traiter(JSON.parse(ligne))) + "\n");
  }
  process.exit(0);
}

// All the requests first: the caller writes them all before it reads.
const requetes = [];
for await (const ligne of createInterface({ input: process.stdin })) {
  if (ligne.trim()) requetes.push(JSON.parse(ligne));
}
process.stdout.write(requetes.map((r) => JSON.stringify(traiter(r)) + "\n").join(""));
