"""Python's own XML-RPC server as an independent peer: prints its port, answers one call and ends."""
from datetime import datetime
from xmlrpc.client import Fault
from xmlrpc.server import SimpleXMLRPCServer


def refuse():
    raise Fault(41, "Ungültig <&>")


with SimpleXMLRPCServer(("127.0.0.1", 0), allow_none=True, logRequests=False) as server:
    server.register_function(lambda *values: [values, repr(values)], "mobile.echo")
    server.register_function(lambda: datetime(2014, 6, 13, 12, 1, 31), "mobile.date")
    server.register_function(refuse, "mobile.refuse")
    server.timeout = 30
    print(server.server_address[1], flush=True)
    server.handle_request()
