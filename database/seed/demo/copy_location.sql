-- A new-business WIP of the property product for the rating worksheet's copy menu: three
-- locations of Great Wall Logistics. The Beijing warehouse holds Material Damage with flood on its
-- buildings; the Tianjin office's contents have no cover yet; the Shanghai depot has no section.
-- The product lets flood stand under buildings only (no flood cover for contents), so a copy of
-- the warehouse's building covers into the office's contents offers fire alone.
INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000077', '1', 'CHN001', NULL, 0, '000000', 0, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 12.5, 'P', '2026-11-01T00:00:00.000', '2027-11-01T00:00:00.000', '2026-11-01T00:00:00.000', '2027-11-01T00:00:00.000', '2026-11-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000077', '1', 0, 0, '000000', 'NS', 'PRP01');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      premium_amt)
VALUES ('W900000077', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', 17250),
       ('W900000077', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Beijing Warehouse', 13500),
       ('W900000077', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'Material Damage', 13500),
       ('W900000077', '1', 1, 1, 1, 0, 1, 1, 0, 'R', 'Buildings', 10000),
       ('W900000077', '1', 1, 1, 1, 1, 1, 1, 1, 'C', 'Fire and Lightning', 6000),
       ('W900000077', '1', 1, 1, 1, 2, 1, 1, 2, 'C', 'Flood', 4000),
       ('W900000077', '1', 1, 1, 2, 0, 1, 2, 0, 'R', 'Contents', 3500),
       ('W900000077', '1', 1, 1, 2, 1, 1, 2, 1, 'C', 'Fire and Lightning', 3500),
       ('W900000077', '1', 2, 0, 0, 0, 0, 0, 0, 'L', 'Tianjin Office', 3750),
       ('W900000077', '1', 2, 1, 0, 0, 1, 0, 0, 'S', 'Material Damage', 3750),
       ('W900000077', '1', 2, 1, 1, 0, 1, 1, 0, 'R', 'Buildings', 3750),
       ('W900000077', '1', 2, 1, 1, 1, 1, 1, 1, 'C', 'Fire and Lightning', 3750),
       ('W900000077', '1', 2, 1, 2, 0, 1, 2, 0, 'R', 'Contents', 0),
       ('W900000077', '1', 3, 0, 0, 0, 0, 0, 0, 'L', 'Shanghai Depot', 0);
INSERT INTO tpolcommw (wip_no, wip_iteration_no, policy_iss_off_cd, certificate_no, renewal_cert_no, endorsement_no,
                       producer_cd, producer_role_cd, location_no, section_no, risk_no, coverage_no, comm_pct,
                       comm_type_cd, comm_src_cd, comm_amt, premium_amt, share_pct, userid_cd)
VALUES ('W900000077', '1', '001', 0, '000000', 0, '1', 'L', 0, 0, 0, 0, 12.5, 'P', 'PC', 2156.25, 17250, 100, 'DEMO');
