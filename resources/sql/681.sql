-- The key of the plan just inserted on this connection.
-- args:
SELECT last_insert_rowid() AS PlanID
